// A body simulated by the 2D physics world: the colliders on its object and on child objects
// without a body of their own move with it. The world writes its pose into the transform after
// each step; code that sets the transform teleports it (see PhysicsWorld.h).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace vf {

class PhysicsWorld;

class Rigidbody2D final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A body made before its object ever woke (a setter on an inactive weapon) leaves the world here.
    void OnRelease() override;
    void OnTransformMoved() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // The body's mass whatever its colliders; their densities only spread it.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    CollisionDetectionMode2D collisionDetection() const { return collisionDetection_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const; // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // World pose of the body's origin (its object's position); setting it teleports the body.
    Vector2 position() const;
    float rotation() const; // degrees, not wrapped
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);
    // Reach this pose by the end of the next step (see PhysicsWorld.h).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Force given in the body's own frame.
    void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force); // newton metres, counter-clockwise

    // A body that may never sleep keeps being simulated while at rest (default: may sleep).
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    // Body-local (unscaled) point of a world point, and back.
    Vector2 GetPoint(Vector2 worldPoint) const;
    Vector2 GetRelativePoint(Vector2 localPoint) const;
    Vector2 GetRelativeVector(Vector2 localVector) const;
    Vector2 centerOfMass() const; // body-local
    Vector2 worldCenterOfMass() const;
    float inertia() const;
    const std::vector<Collider2D*>& attachedColliders();

    // Internal: used by the physics module.
    PhysicsBody* EnsureBody();
    PhysicsBody* body() const { return body_; }
    void ApplyMass();
    std::vector<Collider2D*>& attachedList() { return attached_; }
    void ApplyMoveRequest(float dt);
    void FinishMoveRequest();
    void HoldFrozenAxes();
    void ForgetPin() { pin_ = nullptr; }

private:
    void ReleaseBody();
    void TeleportToTransform();
    void ApplyConstraints(RigidbodyConstraints2D previous);
    void QueueMove();

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    PhysicsJoint* pin_ = nullptr;
    std::vector<Collider2D*> attached_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    Vector2 pinnedAt_;
    Vector2 moveTarget_;
    float rotateTarget_ = 0;
    bool movePending_ = false;
    bool rotatePending_ = false;
    bool moveQueued_ = false;
    bool sleepingAllowed_ = true;
};

} // namespace vf
