/*
 * Keeps a collider's settings and carries each change to the physics world by one of two routes.
 * Geometry, placement and trigger changes mark the link and queue the collider, and its fixtures
 * are updated later in SyncCollider. Friction, bounciness and density go straight to the fixtures
 * that exist, and are read again when new ones are made. Awake must run first, because without
 * world_ nothing is queued.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {

void Collider2D::Awake() {
    world_ = &PhysicsWorld::Of(Runtime::Current());
    WatchTransform();
}

void Collider2D::OnEnable() { Queue(); }

// Removing the fixtures ends their contacts, which records exit reports. They are delivered here
// only if destruction was requested; after a plain disable they stay pending.
void Collider2D::OnDisable() {
    if (!world_) return;
    world_->impl().RemoveFixtures(this);
    world_->impl().DeliverIfLeaving(IsDestroyRequested());
}

void Collider2D::OnDestroy() {
    if (!world_) return;
    world_->impl().RemoveFixtures(this);
    world_->impl().DeliverIfLeaving(true);
}

void Collider2D::OnTransformMoved() { Queue(); }

void Collider2D::OnLayerOrTagChanged() {
    // Refilter only flags the contacts for a new filter check, and Box2D skips contacts between
    // sleeping bodies, hence the wake below.
    for (PhysicsFixture* f : link_.fixtures) ToB2(f)->Refilter();
    if (world_ && !link_.fixtures.empty()) world_->impl().WakeAround(this);
}

void Collider2D::Queue() {
    // A change made while inactive is not lost: the flags in link_ stay set and OnEnable queues
    // the collider again.
    if (world_ && isActiveAndEnabled()) world_->impl().QueueCollider(this);
}

void Collider2D::ShapeChanged() {
    link_.reshape = true;
    Queue();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // A shape that turns into a trigger (or back) leaves its pairs and meets them anew.
    link_.recreate = true;
    Queue();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (PhysicsFixture* handle : link_.fixtures) {
        b2Fixture* f = ToB2(handle);
        f->SetFriction(friction);
        // Box2D mixes the friction of both fixtures into a contact when it is created, so contacts
        // that already exist must be told to mix again.
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) e->contact->ResetFriction();
    }
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (PhysicsFixture* handle : link_.fixtures) {
        b2Fixture* f = ToB2(handle);
        f->SetRestitution(bounciness);
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) e->contact->ResetRestitution();
    }
}

void Collider2D::SetDensity(float density) {
    if (!(density >= 0)) return;
    density_ = density;
    for (PhysicsFixture* f : link_.fixtures) ToB2(f)->SetDensity(density);
    // Changing a fixture's density leaves the body's mass as it was until it is computed again.
    if (link_.body) link_.body->ApplyMass();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Once synced, the link holds the answer; before that, the ancestors are searched.
    if (link_.body || link_.ownBody) return link_.body;
    return PhysicsWorld::Impl::FindBody(const_cast<Collider2D*>(this));
}

Bounds2D Collider2D::bounds() {
    if (world_) world_->SyncPending();
    Vector2 p = transform()->position().xy();
    Bounds2D out{p, p};
    bool any = false;
    for (PhysicsFixture* handle : link_.fixtures) {
        b2Fixture* f = ToB2(handle);
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            // The first box replaces the starting point, otherwise the bounds of a shape with an
            // offset would stretch back to the object's position.
            if (!any) out = {ToVector(box.lowerBound), ToVector(box.upperBound)};
            out.min = {std::min(out.min.x, box.lowerBound.x), std::min(out.min.y, box.lowerBound.y)};
            out.max = {std::max(out.max.x, box.upperBound.x), std::max(out.max.y, box.upperBound.y)};
            any = true;
        }
    }
    return out;
}

bool Collider2D::OverlapPoint(Vector2 point) {
    if (world_) world_->SyncPending();
    for (PhysicsFixture* f : link_.fixtures)
        if (ToB2(f)->TestPoint(ToB2(point))) return true;
    return false;
}

} // namespace vf
