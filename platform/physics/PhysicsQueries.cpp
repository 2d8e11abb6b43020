// Point, circle, ray and line queries of the physics world.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {
namespace {

// The layer is read from the collider's object at query time, so a changed layer counts at once. A
// mask of 5 (binary 101) admits layers 0 and 2.
bool Accepts(const b2Fixture* f, uint32_t layerMask, bool hitTriggers) {
    if (f->IsSensor() && !hitTriggers) return false;
    return (layerMask >> ColliderOf(f)->gameObject()->layer()) & 1u;
}

// Every accepted fixture whose shape overlaps the given one, collected once per collider.
struct OverlapQuery : b2QueryCallback {
    // Borrowed from the caller, so it has to outlive the query; xf is its world pose.
    const b2Shape* shape;
    b2Transform xf;
    uint32_t layerMask;
    bool hitTriggers;
    bool firstOnly;
    std::vector<Collider2D*> found;

    // Box2D calls this for fixtures whose bounding boxes touch the query box, which is only a
    // rough match, so the shapes are tested exactly below. Returning true continues the query,
    // false ends it.
    bool ReportFixture(b2Fixture* f) override {
        if (!Accepts(f, layerMask, hitTriggers)) return true;
        Collider2D* c = ColliderOf(f);
        // A collider can own several fixtures; once it is listed, the others skip the shape test.
        if (std::find(found.begin(), found.end(), c) != found.end()) return true;
        const b2Shape* other = f->GetShape();
        // A Box2D shape may consist of several children, and overlapping one of them is enough.
        for (int32 child = 0; child < other->GetChildCount(); ++child) {
            if (b2TestOverlap(shape, 0, other, child, xf, f->GetBody()->GetTransform())) {
                found.push_back(c);
                return !firstOnly;
            }
        }
        return true;
    }
};

// Works in two modes. With all null, the first match goes into found and ends the query; otherwise
// each matching collider is added to all once and found stays null.
struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    uint32_t layerMask;
    bool hitTriggers;
    std::vector<Collider2D*>* all = nullptr; // null: stop at the first
    Collider2D* found = nullptr;

    bool ReportFixture(b2Fixture* f) override {
        // Edge shapes contain no points in Box2D, so this test passes over them.
        if (!Accepts(f, layerMask, hitTriggers) || !f->TestPoint(point)) return true;
        Collider2D* c = ColliderOf(f);
        if (!all) {
            found = c;
            return false;
        }
        if (std::find(all->begin(), all->end(), c) == all->end()) all->push_back(c);
        return true;
    }
};

struct RayQuery : b2RayCastCallback {
    uint32_t layerMask;
    bool hitTriggers;
    bool closestOnly;
    RaycastHit2D closest;            // closestOnly: the nearest so far, kept without allocating
    std::vector<RaycastHit2D> hits; // otherwise: every collider crossed, each once

    // The return value steers Box2D's ray cast: -1 skips the fixture, a fraction shortens the ray
    // to that point, and 1 continues at full length. Fixtures are not reported in order of
    // distance.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(f, layerMask, hitTriggers)) return -1;
        Collider2D* c = ColliderOf(f);
        // Distance stays 0 here because only the caller knows the segment's length; it is filled
        // in after the cast.
        RaycastHit2D hit{c, ToVector(point), ToVector(normal), 0, fraction};
        if (closestOnly) {
            closest = hit;
            // Shortening the ray keeps farther fixtures from being reported later, so closest can
            // be overwritten without a comparison: hits at 0.6 and then 0.3 leave 0.3.
            return fraction;
        }
        // A ray can cross several fixtures of one collider; the entry keeps the smallest fraction.
        auto it = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit2D& h) { return h.collider == c; });
        if (it == hits.end()) hits.push_back(hit);
        else if (fraction < it->fraction) *it = hit;
        return 1;
    }
};

b2AABB BoxAround(b2Vec2 p, float r) {
    b2AABB box;
    box.lowerBound = p - b2Vec2(r, r);
    box.upperBound = p + b2Vec2(r, r);
    return box;
}

} // namespace

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask, bool hitTriggers) {
    SyncPending();
    PointQuery q;
    q.point = ToB2(point);
    q.layerMask = layerMask;
    q.hitTriggers = hitTriggers;
    // The tiny box only picks candidates from the broad phase; TestPoint then decides.
    impl_->world.QueryAABB(&q, BoxAround(q.point, b2_epsilon));
    return q.found;
}

std::vector<Collider2D*> PhysicsWorld::CircleOverlaps(Vector2 center, float radius, uint32_t layerMask, bool hitTriggers,
                                                      bool firstOnly) {
    SyncPending();
    b2CircleShape circle;
    // A negative radius is treated as 0.
    circle.m_radius = std::max(radius, 0.0f);
    OverlapQuery q;
    q.shape = &circle;
    // The circle's own centre stays at its local origin, so the transform alone places it.
    q.xf.Set(ToB2(center), 0);
    q.layerMask = layerMask;
    q.hitTriggers = hitTriggers;
    q.firstOnly = firstOnly;
    impl_->world.QueryAABB(&q, BoxAround(ToB2(center), circle.m_radius));
    // A member of a local object is not moved implicitly on return; without std::move the vector
    // would be copied.
    return std::move(q.found);
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t layerMask, bool hitTriggers) {
    auto found = CircleOverlaps(center, radius, layerMask, hitTriggers, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask,
                                                        bool hitTriggers) {
    return CircleOverlaps(center, radius, layerMask, hitTriggers, false);
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                   bool hitTriggers) {
    Vector2 dir = direction.Normalized();
    // The negated comparison also catches a NaN distance.
    if (dir == Vector2{} || !(distance >= 0)) return {};
    SyncPending();
    // Box2D's ray cast does not report a circle or polygon that contains the origin, so this case
    // needs a point query. Such a hit has distance 0 and a normal pointing back along the ray.
    if (impl_->queriesStartInColliders)
        if (Collider2D* inside = OverlapPoint(origin, layerMask, hitTriggers)) return {inside, origin, -dir, 0, 0};
    // A zero distance gets this far so that a collider around the origin can still be found, but
    // Box2D needs a ray of some length.
    if (distance <= 0) return {};
    RayQuery q;
    q.layerMask = layerMask;
    q.hitTriggers = hitTriggers;
    q.closestOnly = true;
    impl_->world.RayCast(&q, ToB2(origin), ToB2(origin + dir * distance));
    if (!q.closest) return {};
    RaycastHit2D hit = q.closest;
    // Fractions refer to the whole segment even after the ray was shortened: 0.25 of a distance of
    // 10 is 2.5.
    hit.distance = hit.fraction * distance;
    return hit;
}

std::vector<RaycastHit2D> PhysicsWorld::LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask,
                                                    bool hitTriggers) {
    SyncPending();
    RayQuery q;
    q.layerMask = layerMask;
    q.hitTriggers = hitTriggers;
    q.closestOnly = false;
    float length = Vector2::Distance(start, end);
    // Box2D cannot cast a ray of zero length; colliders around the start are still collected
    // below.
    if (length > b2_epsilon) impl_->world.RayCast(&q, ToB2(start), ToB2(end));
    if (impl_->queriesStartInColliders) {
        std::vector<Collider2D*> inside;
        PointQuery p;
        p.point = ToB2(start);
        p.layerMask = layerMask;
        p.hitTriggers = hitTriggers;
        p.all = &inside;
        impl_->world.QueryAABB(&p, BoxAround(p.point, b2_epsilon));
        Vector2 back = length > b2_epsilon ? (start - end) / length : Vector2{};
        for (Collider2D* c : inside) {
            // The ray may have hit another fixture of the same collider farther along; the hit at
            // the start replaces it, keeping one entry per collider.
            std::erase_if(q.hits, [c](const RaycastHit2D& h) { return h.collider == c; });
            q.hits.push_back({c, start, back, 0, 0});
        }
    }
    // Colliders around the start all have fraction 0, and the stable sort keeps them in the order
    // they were found.
    std::stable_sort(q.hits.begin(), q.hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    for (RaycastHit2D& h : q.hits) h.distance = h.fraction * length;
    return std::move(q.hits);
}

} // namespace vf
