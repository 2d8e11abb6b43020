// Base of the 2D joints: links the body on its object to a connected body, or to a fixed point in
// the world when there is none. Anchors are points in the objects' own spaces, scale included;
// when either object is rescaled the joint is rebuilt on the scaled anchors.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"

namespace vf {

class PhysicsWorld;
class Rigidbody2D;

class Joint2D : public Component {
public:
    explicit Joint2D(bool autoConfigureConnectedAnchor) : autoConfigure_(autoConfigureConnectedAnchor) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The body on this object that the joint drives.
    Rigidbody2D* attachedRigidbody() const;
    // Null links to the world. Changing it rebuilds the joint and configures it anew.
    Rigidbody2D* connectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 anchor);
    // In the connected body's object space, or in the world. With autoConfigureConnectedAnchor
    // it is taken from the anchor's world position when the joint is first made.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic) { autoConfigure_ = automatic; }
    // Whether the two linked bodies still collide with each other (default false).
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // Internal: used by the physics module. The joint is made at the next step (or query) after
    // it is enabled, so settings given right after AddComponent are in it.
    void Create();
    void ForgetJoint();
    void RebuildIfRescaled();

protected:
    // Where a new joint goes: both bodies, the anchors in each body's frame and in the world.
    struct Frame {
        PhysicsBody* own;
        PhysicsBody* connected;
        Vector2 ownAnchor, connectedAnchor;
        Vector2 ownWorld, connectedWorld;
        bool first; // first joint since it was set up: settings taken from the pose are taken now
    };
    virtual PhysicsJoint* CreateJoint(const Frame& frame) = 0;
    PhysicsJoint* joint() const { return joint_; }
    // Makes the joint anew with the current settings, if it is in the world.
    void Rebuild();

private:
    void Destroy();

    PhysicsWorld* world_ = nullptr;
    PhysicsJoint* joint_ = nullptr;
    Ref<Rigidbody2D> connected_;
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    Vector2 ownScale_, connectedScale_;
    bool autoConfigure_;
    bool configured_ = false;
    bool enableCollision_ = false;
};

} // namespace vf
