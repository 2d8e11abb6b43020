#include "platform/physics/HingeJoint2D.h"

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {
namespace {

b2RevoluteJoint* Revolute(PhysicsJoint* joint) { return static_cast<b2RevoluteJoint*>(ToB2(joint)); }

} // namespace

PhysicsJoint* HingeJoint2D::CreateJoint(const Frame& frame) {
    b2Body* own = ToB2(frame.own);
    b2Body* connected = ToB2(frame.connected);
    if (frame.first) referenceAngle_ = connected->GetAngle() - own->GetAngle();
    // The joint's own body is Box2D's body A, so the angle, its limits and the motor are those of
    // the connected body turning relative to this one, as the game's rig rules expect.
    b2RevoluteJointDef def;
    def.bodyA = own;
    def.bodyB = connected;
    def.localAnchorA = ToB2(frame.ownAnchor);
    def.localAnchorB = ToB2(frame.connectedAnchor);
    def.referenceAngle = referenceAngle_;
    def.enableLimit = useLimits_;
    def.lowerAngle = std::min(limits_.min, limits_.max) * kDeg2Rad;
    def.upperAngle = std::max(limits_.min, limits_.max) * kDeg2Rad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDeg2Rad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    def.collideConnected = enableCollision();
    return ToHandle(own->GetWorld()->CreateJoint(&def));
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint()) Revolute(joint())->EnableLimit(use);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    limits_ = limits;
    if (!joint()) return;
    // Box2D wakes the bodies and resets the limit's impulses only when the bounds change.
    Revolute(joint())->SetLimits(std::min(limits.min, limits.max) * kDeg2Rad,
                                 std::max(limits.min, limits.max) * kDeg2Rad);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint()) Revolute(joint())->EnableMotor(use);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    if (!joint()) return;
    Revolute(joint())->SetMotorSpeed(motor.motorSpeed * kDeg2Rad);
    Revolute(joint())->SetMaxMotorTorque(motor.maxMotorTorque);
}

float HingeJoint2D::jointAngle() const {
    if (joint()) return Revolute(joint())->GetJointAngle() * kRad2Deg;
    Rigidbody2D* own = attachedRigidbody();
    Rigidbody2D* other = connectedBody();
    float ownAngle = own ? own->rotation() : 0;
    float otherAngle = other ? other->rotation() : 0;
    return otherAngle - ownAngle - referenceAngle();
}

float HingeJoint2D::jointSpeed() const {
    return joint() ? Revolute(joint())->GetJointSpeed() * kRad2Deg : 0;
}

} // namespace vf
