// Keeps the anchors of two bodies (or of a body and a world point) at a distance; as a rope
// (maxDistanceOnly) it only stops them from getting further apart.
#pragma once

#include "platform/physics/Joint2D.h"

namespace vf {

class DistanceJoint2D final : public Joint2D {
public:
    // The connected anchor is the connected body's origin unless set.
    DistanceJoint2D() : Joint2D(false) {}

    // Unless set, taken from the anchors' distance when the joint is first made.
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void SetAutoConfigureDistance(bool automatic) { autoConfigureDistance_ = automatic; }
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool ropeOnly);

protected:
    PhysicsJoint* CreateJoint(const Frame& frame) override;

private:
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

} // namespace vf
