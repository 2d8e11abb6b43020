// Turns colliders into Box2D fixtures: attaching them to their body, placing their geometry in
// the body's frame, and taking them out again. Part of PhysicsWorld::Impl.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace vf {
namespace {

// A collider shape in its body's frame, ready for Box2D.
struct BodyShape {
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;

    const b2Shape* shape() const {
        if (type == b2Shape::e_polygon) return &polygon;
        if (type == b2Shape::e_edge) return &edge;
        return &circle;
    }
};

// Half the width of a capsule's core box: thin, but with an area Box2D can work with.
constexpr float kCapsuleCoreHalfWidth = b2_linearSlop;

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull of the points with near duplicates welded, as Box2D would weld them; false when
// it has no area Box2D could work with.
bool ConvexHull(const b2Vec2* in, int count, b2Vec2* out, int& outCount) {
    b2Vec2 points[b2_maxPolygonVertices];
    int n = 0;
    count = std::min(count, static_cast<int>(b2_maxPolygonVertices));
    const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(in[i], points[j]) >= weld;
        if (unique) points[n++] = in[i];
    }
    if (n < 3) return false;
    for (int i = 1; i < n; ++i) // at most 8 points: insertion sort by x, then y
        for (int j = i; j > 0 && (points[j].x < points[j - 1].x ||
                                  (points[j].x == points[j - 1].x && points[j].y < points[j - 1].y));
             --j)
            std::swap(points[j], points[j - 1]);
    b2Vec2 hull[2 * b2_maxPolygonVertices];
    int k = 0;
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    outCount = k - 1;
    if (outCount < 3) return false;
    float area = 0;
    for (int i = 1; i + 1 < outCount; ++i) area += Cross(hull[0], hull[i], hull[i + 1]);
    if (area * 0.5f <= 16.0f * b2_epsilon) return false;
    std::copy(hull, hull + outCount, out);
    return true;
}

// Places one object-space shape in the body's frame; false for a shape with nothing left.
bool ToBodyShape(const Collider2D::Shape& s, const float* m, BodyShape& out) {
    auto map = [m](Vector2 v) { return b2Vec2(m[0] * v.x + m[2] * v.y + m[4], m[1] * v.x + m[3] * v.y + m[5]); };
    float scale = std::max(std::hypot(m[0], m[1]), std::hypot(m[2], m[3]));
    switch (s.kind) {
    case Collider2D::Shape::Kind::Circle:
        out.type = b2Shape::e_circle;
        out.circle.m_p = map(s.points[0]);
        out.circle.m_radius = s.radius * scale;
        return out.circle.m_radius > b2_linearSlop * 0.5f;
    case Collider2D::Shape::Kind::Polygon: {
        b2Vec2 mapped[b2_maxPolygonVertices], hull[b2_maxPolygonVertices];
        int count = std::min(s.count, static_cast<int>(b2_maxPolygonVertices)), hullCount = 0;
        for (int i = 0; i < count; ++i) mapped[i] = map(s.points[i]);
        if (!ConvexHull(mapped, count, hull, hullCount)) return false;
        out.type = b2Shape::e_polygon;
        out.polygon.Set(hull, hullCount);
        out.polygon.m_radius = std::max(b2_polygonRadius, s.radius * scale);
        return true;
    }
    case Collider2D::Shape::Kind::Edge: {
        b2Vec2 a = map(s.points[0]), b = map(s.points[1]);
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) return false;
        out.type = b2Shape::e_edge;
        out.edge.SetTwoSided(a, b);
        out.edge.m_radius = std::max(b2_polygonRadius, s.radius * scale);
        return true;
    }
    case Collider2D::Shape::Kind::Capsule: {
        // A core box a few slops thin along the segment, rounded by the rest of the radius: the
        // collision shape of a capsule in one polygon.
        b2Vec2 a = map(s.points[0]), b = map(s.points[1]);
        float radius = s.radius * scale;
        b2Vec2 along = b - a;
        float length = along.Normalize();
        if (length < b2_linearSlop) {
            out.type = b2Shape::e_circle;
            out.circle.m_p = 0.5f * (a + b);
            out.circle.m_radius = radius;
            return radius > b2_linearSlop * 0.5f;
        }
        // The core reaches past the ends by its half width, so the outline keeps the capsule's size.
        const float core = std::min(kCapsuleCoreHalfWidth, radius * 0.5f);
        b2Vec2 side(-along.y * core, along.x * core);
        b2Vec2 past = core * along;
        b2Vec2 corners[4] = {a - past - side, b + past - side, b + past + side, a - past + side};
        out.type = b2Shape::e_polygon;
        out.polygon.Set(corners, 4);
        out.polygon.m_radius = std::max(b2_polygonRadius, radius - core);
        return true;
    }
    }
    return false;
}

bool SamePlacement(const float* a, const float* b) {
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * (1.0f + std::fabs(a[i]))) return false;
    return true;
}

void DestroyFixtures(Collider2D* c) {
    for (PhysicsFixture* handle : c->link().fixtures) {
        b2Fixture* f = ToB2(handle);
        b2Body* body = f->GetBody();
        // Whatever rested on the shape must notice it is gone.
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) e->other->SetAwake(true);
        body->DestroyFixture(f);
    }
    c->link().fixtures.clear();
}

} // namespace

Rigidbody2D* PhysicsWorld::Impl::FindBody(Collider2D* collider) {
    for (Transform* t = collider->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && !rb->IsDestroyRequested()) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::QueueCollider(Collider2D* collider) {
    if (collider->link().queued) return;
    collider->link().queued = true;
    pendingColliders.emplace_back(collider);
}

void PhysicsWorld::Impl::RemoveFixtures(Collider2D* c) {
    Collider2D::Link& link = c->link();
    DestroyFixtures(c);
    if (link.ownBody) world.DestroyBody(ToB2(link.ownBody));
    link.ownBody = nullptr;
    if (link.body) {
        std::erase(link.body->attachedList(), c);
        link.body->ApplyMass();
    }
    link.body = nullptr;
}

void PhysicsWorld::Impl::WakeAround(Collider2D* c) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (PhysicsFixture* handle : c->link().fixtures) {
        b2Fixture* f = ToB2(handle);
        b2Body* body = f->GetBody();
        if (!body->IsEnabled()) return;
        if (body->GetType() != b2_staticBody) {
            body->SetAwake(true);
            continue;
        }
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
            world.QueryAABB(&waker, box);
        }
    }
}

void PhysicsWorld::Impl::SyncCollider(Collider2D* c) {
    Collider2D::Link& link = c->link();
    link.queued = false;
    if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) return;

    Transform* t = c->transform();
    bool moved = false;
    Rigidbody2D* rb = FindBody(c);
    b2Body* body;
    if (rb) {
        if (link.body != rb) {
            RemoveFixtures(c);
            link.body = rb;
            rb->attachedList().push_back(c);
        }
        body = ToB2(rb->EnsureBody());
    } else {
        if (link.body || !link.ownBody) {
            RemoveFixtures(c);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(t->position().xy());
            def.angle = t->eulerZ() * kDeg2Rad;
            link.ownBody = ToHandle(world.CreateBody(&def));
        }
        body = ToB2(link.ownBody);
        b2Vec2 p = ToB2(t->position().xy());
        float angle = t->eulerZ() * kDeg2Rad;
        if (p != body->GetPosition() || angle != body->GetAngle()) {
            body->SetTransform(p, angle);
            moved = true;
        }
    }

    // Object space to body space: the body's inverse rigid pose after the object's world matrix.
    const Transform::Matrix& m = t->worldMatrix();
    const b2Transform& xf = body->GetTransform();
    float cs = xf.q.c, sn = xf.q.s, dx = m.tx - xf.p.x, dy = m.ty - xf.p.y;
    float placement[6] = {cs * m.a + sn * m.b, -sn * m.a + cs * m.b, cs * m.c + sn * m.d,
                          -sn * m.c + cs * m.d, cs * dx + sn * dy,   -sn * dx + cs * dy};
    bool built = !link.fixtures.empty();
    if (built && !link.reshape && !link.recreate && SamePlacement(placement, link.placement)) {
        if (moved) WakeAround(c);
        return;
    }
    std::copy(placement, placement + 6, link.placement);

    shapeScratch.clear();
    c->BuildShapes(shapeScratch);
    thread_local std::vector<BodyShape> shapes;
    shapes.clear();
    for (const Collider2D::Shape& s : shapeScratch) {
        shapes.emplace_back();
        if (!ToBodyShape(s, placement, shapes.back())) shapes.pop_back();
    }

    // Same kinds of shapes as before: reshape them in place, so touching pairs stay touching.
    bool inPlace = built && !link.recreate && shapes.size() == link.fixtures.size();
    for (size_t i = 0; inPlace && i < shapes.size(); ++i)
        inPlace = ToB2(link.fixtures[i])->GetType() == shapes[i].type;
    if (inPlace) {
        for (size_t i = 0; i < shapes.size(); ++i) {
            b2Shape* target = ToB2(link.fixtures[i])->GetShape();
            switch (shapes[i].type) {
            case b2Shape::e_polygon: *static_cast<b2PolygonShape*>(target) = shapes[i].polygon; break;
            case b2Shape::e_edge: *static_cast<b2EdgeShape*>(target) = shapes[i].edge; break;
            default: *static_cast<b2CircleShape*>(target) = shapes[i].circle; break;
            }
        }
        // Refreshes the shapes' bounds in the broad phase.
        body->SetTransform(body->GetPosition(), body->GetAngle());
    } else {
        DestroyFixtures(c);
        // Room for the pairs a collider usually has at once, so contacts in the fight allocate nothing.
        if (link.touches.capacity() == 0) link.touches.reserve(8);
        for (const BodyShape& s : shapes) {
            b2FixtureDef def;
            def.shape = s.shape();
            def.density = c->density();
            def.friction = c->friction();
            def.restitution = c->bounciness();
            def.isSensor = c->isTrigger();
            def.userData.pointer = reinterpret_cast<uintptr_t>(c);
            link.fixtures.push_back(ToHandle(body->CreateFixture(&def)));
        }
    }
    link.reshape = link.recreate = false;
    if (rb) rb->ApplyMass();
    WakeAround(c);
}

} // namespace vf
