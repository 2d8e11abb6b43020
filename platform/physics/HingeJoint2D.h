// A pin joint: the body turns about its anchor, which stays on the connected body's anchor (or
// on a world point). Ragdoll limbs hang from each other with these; limits can be rewritten
// every step.
#pragma once

#include "platform/physics/Joint2D.h"

namespace vf {

class HingeJoint2D final : public Joint2D {
public:
    HingeJoint2D() : Joint2D(true) {}

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    // Bounds of jointAngle(); a min above max is taken the other way round.
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    // Connected body angle minus own body angle minus referenceAngle(), in degrees: how far the
    // connected body has turned (counter-clockwise) relative to this one. Limits and the motor
    // speed are in the same sense.
    float jointAngle() const;
    float jointSpeed() const; // degrees per second
    // The angle between the bodies when the joint was first made; kept when it is rebuilt.
    float referenceAngle() const { return referenceAngle_ * kRad2Deg; }

protected:
    PhysicsJoint* CreateJoint(const Frame& frame) override;

private:
    bool useLimits_ = false;
    bool useMotor_ = false;
    JointAngleLimits2D limits_{0, 359};
    JointMotor2D motor_;
    float referenceAngle_ = 0; // radians
};

} // namespace vf
