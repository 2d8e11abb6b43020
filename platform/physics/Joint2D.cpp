/*
 * Runs the life of a joint, while the subclass's CreateJoint decides its kind and settings.
 * Enabling only queues the component; the world's SyncPending later calls Create, which resolves
 * both bodies and their anchors and enters the joint in the world's list. Destroy, Rebuild and
 * ForgetJoint keep joint_ and that list in step. Awake has to run before OnEnable, which already
 * uses world_.
 */
#include "platform/physics/Joint2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {

void Joint2D::Awake() { world_ = &PhysicsWorld::Of(Runtime::Current()); }

void Joint2D::OnEnable() { world_->impl().pendingJoints.emplace_back(this); }

void Joint2D::OnDisable() { Destroy(); }

void Joint2D::OnDestroy() { Destroy(); }

Rigidbody2D* Joint2D::attachedRigidbody() const {
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    return rb && !rb->IsDestroyRequested() ? rb : nullptr;
}

void Joint2D::Create() {
    // A component can be queued twice, by OnEnable and then SetConnectedBody; the second call
    // finds joint_ set and leaves.
    if (joint_ || !world_ || !isActiveAndEnabled()) return;
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        Log::Warning("Joint on '" + name() + "' needs a Rigidbody2D on its object");
        return;
    }
    Rigidbody2D* other = connected_.Get();
    if (other == own) {
        Log::Warning("Joint on '" + name() + "' is connected to its own body");
        return;
    }
    if (other && other->IsDestroyRequested()) return;
    PhysicsWorld::Impl& w = world_->impl();
    b2Body* ownBody = ToB2(own->EnsureBody());
    // The world's anchor body sits unrotated at the origin, so world points are also its local
    // points.
    b2Body* otherBody = other ? ToB2(other->EnsureBody()) : w.anchor;

    Vector2 ownWorld = transform()->TransformPoint(anchor_).xy();
    bool first = !configured_;
    // Taken from the pose once. Rebuilds reuse the stored anchor, so drift between the bodies does
    // not become the new rest position.
    if (first && autoConfigure_)
        connectedAnchor_ = other ? other->transform()->InverseTransformPoint(ownWorld).xy() : ownWorld;
    configured_ = true;
    Vector2 connectedWorld = other ? other->transform()->TransformPoint(connectedAnchor_).xy() : connectedAnchor_;

    // Bodies have no scale, so anchors pass through world space: (1, 0) on an object scaled by 2
    // lies 2 units from its origin.
    Frame frame{ToHandle(ownBody),
                ToHandle(otherBody),
                ToVector(ownBody->GetLocalPoint(ToB2(ownWorld))),
                ToVector(otherBody->GetLocalPoint(ToB2(connectedWorld))),
                ownWorld,
                connectedWorld,
                first};
    joint_ = CreateJoint(frame);
    // The world's SayGoodbye reads this back to find the component when Box2D removes the joint
    // together with a body.
    ToB2(joint_)->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    ownScale_ = transform()->lossyScale().xy();
    connectedScale_ = other ? other->transform()->lossyScale().xy() : Vector2{1, 1};
    // During a rebuild the component is still listed, and a second entry must not be added.
    if (std::find(w.joints.begin(), w.joints.end(), this) == w.joints.end()) w.joints.push_back(this);
}

void Joint2D::Destroy() {
    if (!joint_) return;
    world_->impl().world.DestroyJoint(ToB2(joint_));
    // Box2D does not call the destruction listener for an explicit DestroyJoint, so the
    // bookkeeping is done here.
    ForgetJoint();
}

// Also reached from SayGoodbye while Box2D is destroying the joint, so it drops the handle without
// using it.
void Joint2D::ForgetJoint() {
    joint_ = nullptr;
    std::erase(world_->impl().joints, this);
}

void Joint2D::Rebuild() {
    if (!joint_) return;
    // Keeps its place in the world's list, which may be being walked.
    world_->impl().world.DestroyJoint(ToB2(joint_));
    // Create returns at once while joint_ is set.
    joint_ = nullptr;
    Create();
    // Create can decline, for example when the connected body is being destroyed; the entry then
    // has to go.
    if (!joint_) std::erase(world_->impl().joints, this);
}

void Joint2D::RebuildIfRescaled() {
    Rigidbody2D* other = connected_.Get();
    Vector2 otherScale = other ? other->transform()->lossyScale().xy() : Vector2{1, 1};
    if (transform()->lossyScale().xy() != ownScale_ || otherScale != connectedScale_) Rebuild();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    if (connected_.Get() == body) return;
    Destroy();
    connected_ = body;
    // The next Create counts as a first one again, so pose-based settings are taken for the new
    // pair.
    configured_ = false;
    if (isActiveAndEnabled()) world_->impl().pendingJoints.emplace_back(this);
}

void Joint2D::SetAnchor(Vector2 anchor) {
    anchor_ = anchor;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    autoConfigure_ = false;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool enable) {
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    Rebuild();
}

} // namespace vf
