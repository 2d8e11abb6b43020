// Contact and trigger reports: recorded in Box2D's callbacks, delivered to the components after
// the step. Part of PhysicsWorld::Impl.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {
namespace {

using Touch = Collider2D::Link::Touch;

// Returns a pointer into the touches vector, so it holds only until an entry is added or erased
// there.
Touch* FindTouch(Collider2D* owner, const Collider2D* other) {
    for (Touch& t : owner->link().touches)
        if (t.other == other) return &t;
    return nullptr;
}

void EraseTouch(Collider2D* owner, const Collider2D* other) {
    auto& touches = owner->link().touches;
    std::erase_if(touches, [other](const Touch& t) { return t.other == other; });
}

bool Receives(const Component* c) { return c->isActiveAndEnabled() && !c->IsDestroyRequested(); }

// Calls hook on the receiving components of one side: the collider's object, then the body's
// object when that is another one.
template <class Hook>
void SendTo(Collider2D* own, Rigidbody2D* body, Hook hook) {
    GameObject* go = own->gameObject();
    const auto& components = go->components();
    // Going by index and reading size() each round keeps the loop valid when a hook adds a
    // component and the list grows.
    for (size_t i = 0; i < components.size(); ++i)
        if (Component* c = components[i].get(); Receives(c)) hook(c);
    if (!body || body->gameObject() == go) return;
    const auto& bodyComponents = body->gameObject()->components();
    for (size_t i = 0; i < bodyComponents.size(); ++i)
        if (Component* c = bodyComponents[i].get(); Receives(c)) hook(c);
}

// Both colliders must still resolve. The report is stored from A's point of view: Box2D's normal
// points from A to B and the velocity is B's minus A's. Side A therefore flips the normal and
// keeps the velocity, while side B does the opposite. With A resting on B the stored normal is (0,
// -1), and A receives (0, 1).
void Fill(Collision2D& out, const ContactReport& r, bool ownIsA) {
    Collider2D* other = ownIsA ? r.b.Get() : r.a.Get();
    Rigidbody2D* otherBody = ownIsA ? r.bodyB.Get() : r.bodyA.Get();
    out.collider = other;
    out.otherCollider = ownIsA ? r.a.Get() : r.b.Get();
    out.rigidbody = otherBody;
    out.gameObject = other->gameObject();
    out.transform = out.gameObject->transform();
    out.relativeVelocity = ownIsA ? r.relativeVelocity : -r.relativeVelocity;
    out.contacts.clear();
    Vector2 normal = ownIsA ? -r.normal : r.normal;
    for (int i = 0; i < r.pointCount; ++i) out.contacts.push_back({r.points[i], normal, r.separations[i]});
}

} // namespace

// Counts touching shape pairs per collider pair, with the same count kept on both sides, and
// reports only the first. If a collider of two polygons lands on a box, the first contact sets the
// count to 1 and records an enter, and the second raises it to 2 silently. Box2D locks the world
// during this callback, so hooks wait for Deliver.
void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (Touch* t = FindTouch(a, b)) {
        ++t->shapes;
        ++FindTouch(b, a)->shapes;
        return;
    }
    a->link().touches.push_back({b, 1});
    b->link().touches.push_back({a, 1});

    ContactReport& r = pending.emplace_back();
    r.a = a;
    r.b = b;
    r.bodyA = a->link().body;
    r.bodyB = b->link().body;
    // Box2D computes no manifold for sensors, so a trigger report leaves before the points are
    // read. The pair is remembered for DeliverStays.
    if (fa->IsSensor() || fb->IsSensor()) {
        r.kind = ReportKind::TriggerEnter;
        triggerPairs.push_back({a, b});
        return;
    }
    r.kind = ReportKind::CollisionEnter;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    r.normal = ToVector(manifold.normal);
    r.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < r.pointCount; ++i) {
        r.points[i] = ToVector(manifold.points[i]);
        r.separations[i] = manifold.separations[i];
    }
    r.relativeVelocity = ToVector(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
}

// Mirror of BeginContact: a count going from 2 to 1 is silent, and from 1 to 0 records the exit.
// It also runs when a touching fixture is destroyed. RemoveFixtures clears link.body only after
// that, so the report can still name the body.
void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    Touch* t = FindTouch(a, b);
    if (!t) return;
    if (--t->shapes > 0) {
        --FindTouch(b, a)->shapes;
        return;
    }
    EraseTouch(a, b);
    EraseTouch(b, a);

    ContactReport& r = pending.emplace_back();
    r.a = a;
    r.b = b;
    r.bodyA = a->link().body;
    r.bodyB = b->link().body;
    r.relativeVelocity = ToVector(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
    if (fa->IsSensor() || fb->IsSensor()) {
        r.kind = ReportKind::TriggerExit;
        // The pair was stored in the order of its first contact. The last contact may list the two
        // colliders the other way round, so both orders are erased.
        std::erase_if(triggerPairs, [a, b](const TriggerPair& p) { return p.a == a && p.b == b; });
        std::erase_if(triggerPairs, [a, b](const TriggerPair& p) { return p.a == b && p.b == a; });
    } else {
        r.kind = ReportKind::CollisionExit;
    }
}

bool PhysicsWorld::Impl::HasTrigger(const Collider2D* a, const Collider2D* b) const {
    return std::any_of(triggerPairs.begin(), triggerPairs.end(), [a, b](const TriggerPair& p) {
        return (p.a == a && p.b == b) || (p.a == b && p.b == a);
    });
}

// Hooks may destroy objects or cause further deliveries, so the colliders are fetched anew for
// each report, and deliveryDepth tells a nested run from the outermost one.
void PhysicsWorld::Impl::Deliver(const std::vector<ContactReport>& reports) {
    ++deliveryDepth;
    for (const ContactReport& r : reports) {
        Collider2D* a = r.a.Get();
        Collider2D* b = r.b.Get();
        if (!a || !b) continue;
        switch (r.kind) {
        case ReportKind::CollisionEnter:
        case ReportKind::CollisionExit: {
            bool enter = r.kind == ReportKind::CollisionEnter;
            // Nested deliveries (a handler destroying at once) must not reuse the outer scratch.
            Collision2D local[2];
            Collision2D* out = deliveryDepth == 1 ? scratch : local;
            // Both sides are filled before any hook runs, so what side B receives does not depend
            // on what A's hooks do to the objects.
            Fill(out[0], r, true);
            Fill(out[1], r, false);
            SendTo(a, r.bodyA.Get(), [&](Component* c) {
                if (enter) c->OnCollisionEnter2D(out[0]);
                else c->OnCollisionExit2D(out[0]);
            });
            // A's hooks may have removed b.
            if (!r.b.Get()) break;
            SendTo(b, r.bodyB.Get(), [&](Component* c) {
                if (enter) c->OnCollisionEnter2D(out[1]);
                else c->OnCollisionExit2D(out[1]);
            });
            break;
        }
        case ReportKind::TriggerEnter:
        case ReportKind::TriggerExit: {
            bool enter = r.kind == ReportKind::TriggerEnter;
            SendTo(a, r.bodyA.Get(), [&](Component* c) {
                if (enter) c->OnTriggerEnter2D(b);
                else c->OnTriggerExit2D(b);
            });
            // Here a is checked as well, since it is the argument for b's hooks.
            if (!r.b.Get() || !r.a.Get()) break;
            SendTo(b, r.bodyB.Get(), [&](Component* c) {
                if (enter) c->OnTriggerEnter2D(a);
                else c->OnTriggerExit2D(a);
            });
            break;
        }
        }
    }
    --deliveryDepth;
}

// Reports are swapped out first because hooks can append to pending while the list is being
// walked. The outermost call uses the delivering member, whose capacity is kept for later steps; a
// nested call needs its own vector, as the outer one may still be iterating over delivering.
void PhysicsWorld::Impl::DeliverPending() {
    if (pending.empty()) return;
    if (deliveryDepth > 0) {
        std::vector<ContactReport> nested;
        nested.swap(pending);
        Deliver(nested);
        return;
    }
    delivering.swap(pending);
    Deliver(delivering);
    delivering.clear();
}

// Called after RemoveFixtures, so the exits just recorded go out before the destruction goes on.
void PhysicsWorld::Impl::DeliverIfLeaving(bool destroyed) {
    if (destroyed) DeliverPending();
}

// Works on a snapshot, because a hook can end a trigger pair and change triggerPairs during the
// loop. Each side is checked with HasTrigger just before its hooks, so a pair ended by an earlier
// hook gets no further stay call.
void PhysicsWorld::Impl::DeliverStays() {
    if (triggerPairs.empty()) return;
    stays.clear();
    for (const TriggerPair& p : triggerPairs) stays.push_back({p.a, p.b});
    // Makes a DeliverPending called from a stay hook take the nested path.
    ++deliveryDepth;
    for (const StaySnapshot& s : stays) {
        Collider2D* a = s.a.Get();
        Collider2D* b = s.b.Get();
        if (!a || !b || !HasTrigger(a, b)) continue;
        SendTo(a, a->link().body, [b](Component* c) { c->OnTriggerStay2D(b); });
        if (!HasTrigger(a, b)) continue;
        SendTo(b, b->link().body, [a](Component* c) { c->OnTriggerStay2D(a); });
    }
    --deliveryDepth;
}

} // namespace vf
