/*
 * Turns the component's settings into a Box2D distance joint, built from the frame that
 * Joint2D::Create passes in. The setters store a value and call Rebuild, so a change replaces a
 * joint in the world, and without a joint the value waits for the next creation.
 */
#include "platform/physics/DistanceJoint2D.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {

PhysicsJoint* DistanceJoint2D::CreateJoint(const Frame& frame) {
    if (frame.first && autoConfigureDistance_) distance_ = Vector2::Distance(frame.ownWorld, frame.connectedWorld);
    b2DistanceJointDef def;
    def.bodyA = ToB2(frame.own);
    def.bodyB = ToB2(frame.connected);
    def.localAnchorA = ToB2(frame.ownAnchor);
    def.localAnchorB = ToB2(frame.connectedAnchor);
    def.length = distance_;
    // At distance 5, a rope may measure anything from 0 to 5, a rod just 5.
    def.minLength = maxDistanceOnly_ ? 0 : distance_;
    def.maxLength = distance_;
    def.stiffness = 0; // rigid
    def.damping = 0;
    def.collideConnected = enableCollision();
    return ToHandle(ToB2(frame.own)->GetWorld()->CreateJoint(&def));
}

void DistanceJoint2D::SetDistance(float distance) {
    // Written as a negated test so that NaN is refused too.
    if (!(distance >= 0)) {
        Log::Warning("DistanceJoint2D on '" + name() + "': distance " + std::to_string(distance) + " is below 0");
        return;
    }
    distance_ = distance;
    // Otherwise a distance set before the first joint is made would be overwritten by the measured
    // one.
    autoConfigureDistance_ = false;
    Rebuild();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool ropeOnly) {
    if (ropeOnly == maxDistanceOnly_) return;
    maxDistanceOnly_ = ropeOnly;
    Rebuild();
}

} // namespace vf
