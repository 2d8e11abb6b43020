// The game's full fight step against the same physics world in bare Box2D, side by side in one
// run. A Single match between two level-3 computers is played; after every game step the bare
// world, a copy of the game's (the same bodies, fixtures, masses, joints, layer filter and
// iterations), is put in the game world's state and stepped once, so both step the same scene with
// the same stick inputs' effects. Reported per step: the game's whole step, Box2D's share of it,
// and the bare world's step, with their ratio.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace {

using namespace vf;
using Clock = std::chrono::steady_clock;

// Steps played before anything is measured; NewMatch runs them outside the timed span.
constexpr int kReadySteps = 150;

// The layer matrix, as the game's filter applies it, with each fixture's layer in its user data.
class LayerFilter final : public b2ContactFilter {
public:
    // The matrix is copied, so a later change to the game's masks does not reach this filter.
    explicit LayerFilter(const uint32_t (&mask)[32]) { std::copy(std::begin(mask), std::end(mask), mask_); }
    // Replaces Box2D's own category and group test. The row of a's layer is shifted by b's layer:
    // for layers 3 and 5, bit 5 of mask_[3] decides. Both layers must lie between 0 and 31.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return (mask_[a->GetUserData().pointer] >> b->GetUserData().pointer) & 1u;
    }

private:
    uint32_t mask_[32];
};

// A bare copy of a game world, and the map from the game's bodies to its own.
class BareWorld {
public:
    // Bodies are copied before joints because CopyJoint looks up both ends in bodies_. The world
    // keeps only a pointer to filter_, so the filter is a member that lives as long as its owner.
    explicit BareWorld(PhysicsWorld::Impl& game) : world_(game.world.GetGravity()), filter_(game.collideMask) {
        world_.SetContactFilter(&filter_);
        velocityIterations_ = game.velocityIterations;
        positionIterations_ = game.positionIterations;
        for (b2Body* b = game.world.GetBodyList(); b; b = b->GetNext()) CopyBody(b);
        for (b2Joint* j = game.world.GetJointList(); j; j = j->GetNext()) CopyJoint(j);
        bodyCount_ = game.world.GetBodyCount();
    }

    // The count taken at construction is compared with the present one; when they differ the
    // caller builds a new copy instead of calling Follow on this one.
    bool Matches(const PhysicsWorld::Impl& game) const { return game.world.GetBodyCount() == bodyCount_; }

    // Every body takes the game body's pose, speed and state.
    void Follow() {
        // The order matters: SetType wakes the body and, for a static one, clears its speeds, and
        // a nonzero velocity wakes it as well. So the type goes first and the awake flag last, or
        // a body asleep in the game would be awake here.
        for (auto& [from, to] : bodies_) {
            if (to->GetType() != from->GetType()) to->SetType(from->GetType());
            if (to->IsEnabled() != from->IsEnabled()) to->SetEnabled(from->IsEnabled());
            to->SetBullet(from->IsBullet());
            // SetTransform also updates the body's fixtures in the broad phase, so a body that
            // already has exactly this pose is left alone.
            if (to->GetPosition() != from->GetPosition() || to->GetAngle() != from->GetAngle())
                to->SetTransform(from->GetPosition(), from->GetAngle());
            to->SetLinearVelocity(from->GetLinearVelocity());
            to->SetAngularVelocity(from->GetAngularVelocity());
            to->SetAwake(from->IsAwake());
        }
    }

    // Uses the game's fixed time step and the iteration counts taken from its world, so the solver
    // gets the same settings.
    void Step() { world_.Step(Runtime::kFixedDeltaTime, velocityIterations_, positionIterations_); }

private:
    void CopyBody(b2Body* from) {
        b2BodyDef def;
        def.type = from->GetType();
        def.position = from->GetPosition();
        def.angle = from->GetAngle();
        def.linearVelocity = from->GetLinearVelocity();
        def.angularVelocity = from->GetAngularVelocity();
        def.linearDamping = from->GetLinearDamping();
        def.angularDamping = from->GetAngularDamping();
        def.gravityScale = from->GetGravityScale();
        def.bullet = from->IsBullet();
        def.fixedRotation = from->IsFixedRotation();
        def.enabled = from->IsEnabled();
        def.awake = from->IsAwake();
        def.allowSleep = from->IsSleepingAllowed();
        b2Body* to = world_.CreateBody(&def);
        for (b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            // CreateFixture clones the shape, so lending it the game's own is enough; the two
            // worlds share no shape afterwards.
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            // In the game the user data points to a Collider2D; here it is replaced by the bare
            // layer number that LayerFilter reads. A fixture without a collider counts as layer 0.
            const auto* collider = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer);
            fd.userData.pointer = collider ? static_cast<uintptr_t>(collider->gameObject()->layer()) : 0;
            to->CreateFixture(&fd);
        }
        b2MassData mass;
        from->GetMassData(&mass);
        // Creating a fixture with density recomputes the body's mass, so the game's mass, centre
        // and inertia are put in after the last fixture. Box2D takes mass data only for dynamic
        // bodies.
        if (to->GetType() == b2_dynamicBody) to->SetMassData(&mass);
        bodies_[from] = to;
    }

    // Rebuilds a joint from its local anchors and settings, not with the def's Initialize, which
    // would derive them from where the bodies stand now. Both bodies must already be in bodies_,
    // as at() throws for an unknown one.
    void CopyJoint(b2Joint* from) {
        b2Body* a = bodies_.at(from->GetBodyA());
        b2Body* b = bodies_.at(from->GetBodyB());
        switch (from->GetType()) {
        case e_revoluteJoint: {
            auto* r = static_cast<b2RevoluteJoint*>(from);
            b2RevoluteJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.localAnchorA = r->GetLocalAnchorA();
            def.localAnchorB = r->GetLocalAnchorB();
            // Limits are measured from this angle: with a reference of 0.5 and body B turned 0.7
            // from body A, the joint angle is 0.2. Without it the copied limits would sit
            // elsewhere.
            def.referenceAngle = r->GetReferenceAngle();
            def.enableLimit = r->IsLimitEnabled();
            def.lowerAngle = r->GetLowerLimit();
            def.upperAngle = r->GetUpperLimit();
            def.enableMotor = r->IsMotorEnabled();
            def.motorSpeed = r->GetMotorSpeed();
            def.maxMotorTorque = r->GetMaxMotorTorque();
            def.collideConnected = r->GetCollideConnected();
            world_.CreateJoint(&def);
            break;
        }
        case e_distanceJoint: {
            auto* d = static_cast<b2DistanceJoint*>(from);
            b2DistanceJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.localAnchorA = d->GetLocalAnchorA();
            def.localAnchorB = d->GetLocalAnchorB();
            // Initialize would take the rest length from the bodies' present distance, which a
            // stretched spring does not have.
            def.length = d->GetLength();
            def.minLength = d->GetMinLength();
            def.maxLength = d->GetMaxLength();
            def.stiffness = d->GetStiffness();
            def.damping = d->GetDamping();
            def.collideConnected = d->GetCollideConnected();
            world_.CreateJoint(&def);
            break;
        }
        case e_wheelJoint: {
            auto* w = static_cast<b2WheelJoint*>(from);
            b2WheelJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.localAnchorA = w->GetLocalAnchorA();
            def.localAnchorB = w->GetLocalAnchorB();
            // The axis is in body A's frame, so it carries over unchanged whatever A's angle is.
            def.localAxisA = w->GetLocalAxisA();
            def.stiffness = w->GetStiffness();
            def.damping = w->GetDamping();
            def.collideConnected = w->GetCollideConnected();
            world_.CreateJoint(&def);
            break;
        }
        default:
            break;
        }
    }

    b2World world_;
    LayerFilter filter_;
    int velocityIterations_ = 8, positionIterations_ = 3;
    int bodyCount_ = 0;
    // Game body to its copy. The keys belong to the game's world and Follow reads through them, so
    // it may be called only while those bodies exist.
    std::unordered_map<b2Body*, b2Body*> bodies_;
};

// The seed sets the match apart from the others. The previous match must be gone before this is
// called, since a thread holds one runtime at a time.
std::unique_ptr<SimulatedMatch> NewMatch(uint64_t seed) {
    SimulatedMatchSettings settings;
    settings.level1 = 3;
    settings.level2 = 3;
    auto match = std::make_unique<SimulatedMatch>(settings, seed);
    for (int i = 0; i < kReadySteps; ++i) match->Step();
    return match;
}

void GameAgainstBareBox2D(benchmark::State& state) {
    {
        // The block ends this runtime before the first match makes its own.
        Runtime content(0);
        if (!VexfoldGame::LoadContent(content, true)) {
            state.SkipWithError("the game's content does not load");
            return;
        }
    }
    uint64_t seed = 1;
    auto match = NewMatch(seed);
    auto bare = std::make_unique<BareWorld>(PhysicsWorld::Of(match->runtime()).impl());
    double game = 0, box2d = 0, raw = 0;
    // box2dSeconds is a running total, so a stretch is measured as a difference: 0.20 at its start
    // and 0.26 at its end add 0.06. Reading it here leaves out the ready steps.
    double box2dBefore = PhysicsWorld::Of(match->runtime()).box2dSeconds();
    for (auto _ : state) {
        PhysicsWorld& world = PhysicsWorld::Of(match->runtime());
        const auto t0 = Clock::now();
        match->Step();
        const auto t1 = Clock::now();
        game += std::chrono::duration<double>(t1 - t0).count();
        if (match->ended() || !bare->Matches(world.impl())) {
            // Banked before the match can be reset, because the total and the reference world both
            // go with it; below, the world is looked up afresh.
            box2d += world.box2dSeconds() - box2dBefore;
            if (match->ended()) {
                // One runtime at a time per thread: the old match goes before the next is made.
                bare.reset();
                match.reset();
                match = NewMatch(++seed);
            }
            // Also reached when the same match goes on with a changed number of bodies: only the
            // copy is renewed, from the state after the step.
            bare = std::make_unique<BareWorld>(PhysicsWorld::Of(match->runtime()).impl());
            box2dBefore = PhysicsWorld::Of(match->runtime()).box2dSeconds();
            continue;
        }
        // Kept outside the clock, so copying the state does not count as Box2D's time.
        bare->Follow();
        const auto t2 = Clock::now();
        bare->Step();
        raw += std::chrono::duration<double>(Clock::now() - t2).count();
    }
    // Adds the stretch since the last rebuild, which the loop has not banked.
    box2d += PhysicsWorld::Of(match->runtime()).box2dSeconds() - box2dBefore;
    const double n = static_cast<double>(state.iterations());
    // Seconds over steps, in microseconds: 0.9 s over 3000 steps gives 300.
    state.counters["game_us"] = game / n * 1e6;
    state.counters["box2d_in_game_us"] = box2d / n * 1e6;
    state.counters["bare_box2d_us"] = raw / n * 1e6;
    // The step count cancels out, so the ratio is taken from the totals: 0.6 s against 0.2 s gives
    // 3. It is 0 if no bare step was timed.
    state.counters["game_over_bare"] = raw > 0 ? game / raw : 0;
    state.counters["matches"] = static_cast<double>(seed);
}
// The benchmark's own time also covers Follow, rebuilds and new matches, so the counters are the
// figures to compare.
BENCHMARK(GameAgainstBareBox2D)->Unit(benchmark::kMicrosecond)->MinTime(5);

} // namespace

BENCHMARK_MAIN();
