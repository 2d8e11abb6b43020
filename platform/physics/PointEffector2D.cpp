/*
 * Turns the overlapping trigger pairs kept by the physics world into radial forces on bodies.
 * Enabled effectors register themselves in the world's list; ApplyEffectors matches each one
 * against the pairs and passes the area and the other collider to Apply, which filters the target
 * and adds the force to its body. Awake has to run before OnEnable, because it sets the world
 * pointer that both list changes go through.
 */
#include "platform/physics/PointEffector2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {
namespace {

// Keeps inverse forces finite at the very centre.
constexpr float kMinimumDistance = 0.01f;

} // namespace

void PointEffector2D::Awake() { world_ = &PhysicsWorld::Of(Runtime::Current()); }

void PointEffector2D::OnEnable() { world_->impl().effectors.push_back(this); }

void PointEffector2D::OnDisable() { std::erase(world_->impl().effectors, this); }

void PointEffector2D::Apply(Collider2D* area, Collider2D* target, RandomSource& random,
                            std::vector<PhysicsBody*>& done) const {
    Rigidbody2D* rb = target->link().body;
    if (!rb || rb == area->link().body || !rb->body()) return;
    b2Body* body = ToB2(rb->body());
    if (body->GetType() != b2_dynamicBody) return;
    if (!((colliderMask >> target->gameObject()->layer()) & 1u)) return;
    // A body with several colliders in the area is pushed once per effector. It is recorded only
    // after the layer test, so a collider outside the mask does not stop another collider of the
    // same body from counting.
    if (std::find(done.begin(), done.end(), rb->body()) != done.end()) return;
    done.push_back(rb->body());

    Rigidbody2D* areaBody = area->link().body;
    Vector2 source = forceSource == EffectorSelection2D::Collider || !areaBody
                         ? area->transform()->TransformPoint(area->offset()).xy()
                         : areaBody->worldCenterOfMass();
    Vector2 at = forceTarget == EffectorSelection2D::Collider ? target->transform()->TransformPoint(target->offset()).xy()
                                                              : ToVector(body->GetWorldCenter());
    Vector2 delta = at - source;
    // The scale changes the strength and leaves the direction alone. With forceMagnitude 12,
    // distanceScale 2 and a gap of 3 the distance is 6, so InverseLinear gives 2 and
    // InverseSquared 12 / 36, about 0.33.
    float distance = std::max(delta.Magnitude() * distanceScale, kMinimumDistance);
    float magnitude = forceMagnitude;
    if (forceVariation != 0) magnitude += random.Range(-forceVariation, forceVariation);
    if (forceMode == EffectorForceMode2D::InverseLinear) magnitude /= distance;
    else if (forceMode == EffectorForceMode2D::InverseSquared) magnitude /= distance * distance;
    b2Vec2 force = ToB2(delta.Normalized() * magnitude);
    if (forceTarget == EffectorSelection2D::Collider) body->ApplyForce(force, ToB2(at), true);
    else body->ApplyForceToCenter(force, true);

    // Multiplying by mass makes the slowing independent of how heavy the body is.
    if (drag > 0) body->ApplyForceToCenter(-drag * body->GetMass() * body->GetLinearVelocity(), true);
    if (angularDrag > 0) body->ApplyTorque(-angularDrag * body->GetInertia() * body->GetAngularVelocity(), true);
}

void PhysicsWorld::Impl::ApplyEffectors() {
    if (effectors.empty() || triggerPairs.empty()) return;
    thread_local std::vector<PhysicsBody*> done;
    for (PointEffector2D* effector : effectors) {
        // Cleared for each effector, so two overlapping effectors can both push the same body.
        done.clear();
        GameObject* go = effector->gameObject();
        for (const TriggerPair& p : triggerPairs) {
            if (p.a->gameObject() == go && p.a->usedByEffector() && p.a->isTrigger())
                effector->Apply(p.a, p.b, runtime.random(), done);
            else if (p.b->gameObject() == go && p.b->usedByEffector() && p.b->isTrigger())
                effector->Apply(p.b, p.a, runtime.random(), done);
        }
    }
}

} // namespace vf
