// Internal to the physics module (its sources include it, game code never does): the Box2D
// world behind PhysicsWorld, conversions between the runtime's types and Box2D's, and the
// bookkeeping of bodies, pending changes and contact reports.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

class Joint2D;
class PointEffector2D;

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 ToVector(const b2Vec2& v) { return {v.x, v.y}; }
inline b2Body* ToB2(PhysicsBody* p) { return reinterpret_cast<b2Body*>(p); }
inline PhysicsBody* ToHandle(b2Body* b) { return reinterpret_cast<PhysicsBody*>(b); }
inline b2Fixture* ToB2(PhysicsFixture* p) { return reinterpret_cast<b2Fixture*>(p); }
inline PhysicsFixture* ToHandle(b2Fixture* f) { return reinterpret_cast<PhysicsFixture*>(f); }
inline b2Joint* ToB2(PhysicsJoint* p) { return reinterpret_cast<b2Joint*>(p); }
inline PhysicsJoint* ToHandle(b2Joint* j) { return reinterpret_cast<PhysicsJoint*>(j); }
inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

enum class ReportKind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

// One enter or exit of a collider pair, recorded when Box2D reports it and delivered later.
struct ContactReport {
    ReportKind kind = ReportKind::CollisionEnter;
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB; // as attached when reported: the receivers of each side
    Vector2 normal;           // from a towards b
    Vector2 relativeVelocity; // b's body minus a's
    int pointCount = 0;
    Vector2 points[b2_maxManifoldPoints];
    float separations[b2_maxManifoldPoints] = {};
};

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Impl(Runtime& rt);
    ~Impl() override;

    // Bodies in the order their poses are written: by hierarchy depth, then by registration.
    struct BodyEntry {
        Rigidbody2D* rb;
        uint64_t serial;
        int depth;
        b2Vec2 lastPosition;
        float lastAngle;
        bool written;
    };
    struct TriggerPair {
        Collider2D* a;
        Collider2D* b;
    };
    struct StaySnapshot {
        Ref<Collider2D> a, b;
    };

    // Box2D callbacks: they only record.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // Bodies.
    void RegisterBody(Rigidbody2D* rb);
    void UnregisterBody(Rigidbody2D* rb);
    void SortBodiesIfNeeded();
    void WriteBodyPoses();
    void QueueMove(Rigidbody2D* rb) { movers.emplace_back(rb); }

    // Colliders (ColliderSync.cpp).
    void QueueCollider(Collider2D* collider);
    void SyncCollider(Collider2D* collider);
    void RemoveFixtures(Collider2D* collider);
    void WakeAround(Collider2D* collider);
    static Rigidbody2D* FindBody(Collider2D* collider);

    // Reports (ContactReports.cpp).
    void DeliverPending();
    void DeliverStays();
    // Called when something leaves the world because it is destroyed: its pairs are told now,
    // while both sides still exist.
    void DeliverIfLeaving(bool destroyed);
    bool HasTrigger(const Collider2D* a, const Collider2D* b) const;
    void Deliver(const std::vector<ContactReport>& reports);

    // Effectors (PointEffector2D.cpp).
    void ApplyEffectors();

    bool CanCollide(const Collider2D* a, const Collider2D* b) const;

    Runtime& runtime;
    b2World world;
    double box2dSeconds = 0;
    b2Body* anchor = nullptr; // static, shape-less: the world side of pins and world-anchored joints
    uint32_t collideMask[32];
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesStartInColliders = true;

    std::vector<BodyEntry> bodies;
    uint64_t nextSerial = 0;
    bool resort = false;     // the set of bodies changed
    bool depthCheck = false; // a body's object may have been reparented

    std::vector<Ref<Collider2D>> pendingColliders;
    std::vector<Ref<Rigidbody2D>> movers;
    std::vector<Rigidbody2D*> pinned;
    std::vector<Joint2D*> joints;
    std::vector<Ref<Joint2D>> pendingJoints;
    std::vector<PointEffector2D*> effectors;

    std::vector<ContactReport> pending;
    std::vector<ContactReport> delivering;
    int deliveryDepth = 0;
    std::vector<TriggerPair> triggerPairs;
    std::vector<StaySnapshot> stays;
    Collision2D scratch[2];
    std::vector<Collider2D::Shape> shapeScratch;
};

} // namespace vf
