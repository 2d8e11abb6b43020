/*
 * Checks particle emission, lifetime, motion and clocks by stepping a runtime and reading counts,
 * positions and bounds. MakeSparks supplies one shared setup, and each test overrides what would
 * disturb its sums before the first tick, often by turning off steady emission or giving long
 * lifetimes. The determinism tests build their own runtimes, so that they can choose the seed and
 * compare whole runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GraphicsFixture.h"
#include "platform/core/Random.h"
#include "platform/graphics/ParticleSystem.h"

namespace vf::testing {
namespace {

// The component is added to an active object, yet settings changed after this returns still count,
// because the opening burst fires during the first tick and not here.
ParticleSystem* MakeSparks(Vector3 at = {}) {
    GameObject* go = GameObject::Create("sparks");
    go->transform()->SetPosition(at);
    auto* p = go->AddComponent<ParticleSystem>();
    p->startLifetime = {0.5f, 2};
    p->startSpeed = {1, 4};
    p->startSize = {0.05f, 0.2f};
    p->emissionRate = 30;
    p->bursts = {{0, 12}};
    p->gravityModifier = 0.5f;
    p->shape.type = EmitterShape::Cone;
    p->shape.angle = 40;
    return p;
}

// Each call has its own runtime, so nothing carries over between runs. The positions are copied
// out because the particles go away with it.
std::vector<Vector2> PositionsAfterOneSecond(uint64_t seed) {
    Runtime rt(seed);
    ParticleSystem* p = MakeSparks();
    rt.RunFor(1.0);
    std::vector<Vector2> out;
    for (const Particle& particle : p->particles()) out.push_back(particle.position);
    return out;
}

TEST(ParticleSystemDeterminism, SameSeedSameParticles) {
    std::vector<Vector2> a = PositionsAfterOneSecond(5), b = PositionsAfterOneSecond(5);
    // Two empty lists would also compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, PositionsAfterOneSecond(6));
}

// Draws from the game's random source every frame, as simulation code does.
struct SimulationDraws : Component {
    std::vector<uint32_t>* out = nullptr;
    explicit SimulationDraws(std::vector<uint32_t>* o) : out(o) {}
    // One draw per frame: a single extra draw by anything else from this source would shift all
    // later numbers and show up in the comparison.
    void Update() override { out->push_back(Random::Current().NextUInt()); }
};

std::vector<uint32_t> SimulationNumbers(bool withDevice, bool withParticles) {
    std::vector<uint32_t> draws;
    // Declared before the runtime so that it is destroyed after it. The same order keeps draws
    // alive for the component that points to it.
    std::unique_ptr<GraphicsDevice> device;
    Runtime rt(11);
    if (withDevice) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = GraphicsDevice::CreateOffscreen();
        RenderSystem::Of(rt).SetDevice(device.get());
        GameObject::Create("camera")->AddComponent<Camera>();
    }
    GameObject::Create("sim")->AddComponent<SimulationDraws>(&draws);
    if (withParticles) {
        MakeSparks();
        // A second emitter with another look brings a different drawing style into the rendered
        // run.
        MakeSparks({1, 0, 0})->look = ParticleLook::Square;
    }
    rt.RunFor(0.5);
    RenderSystem::Of(rt).SetDevice(nullptr);
    return draws;
}

TEST(ParticleSystemDeterminism, ParticlesNeverTouchTheSimulationsRandomSource) {
    std::vector<uint32_t> plain = SimulationNumbers(false, false);
    EXPECT_EQ(SimulationNumbers(false, true), plain) << "headless, particles simulated";
    EXPECT_EQ(SimulationNumbers(true, true), plain) << "rendered";
}

class ParticleSystemTest : public GraphicsScene {};

// Steady emission is off and lifetimes far outlast the test, so the live count equals the number
// emitted by bursts.
TEST_F(ParticleSystemTest, BurstsFireOncePerCycleEvenWhenFramesSkipOverThem) {
    ParticleSystem* p = MakeSparks();
    p->emissionRate = 0;
    p->startLifetime = 100;
    p->duration = 0.5f;
    p->bursts = {{0, 5}, {0.25f, 3}};
    // Frames of 0.3 s jump over burst times and cycle ends: 0 .. 1.2 s holds the bursts at
    // 0, 0.25, 0.5, 0.75 and 1.0.
    for (int i = 0; i < 4; ++i) rt.Tick(0.3);
    EXPECT_EQ(p->particleCount(), 5 + 3 + 5 + 3 + 5);
    // 1.2 s is two full cycles of 0.5 s plus 0.2 s.
    EXPECT_NEAR(p->time(), 0.2f, 1e-4f);
}

TEST_F(ParticleSystemTest, ACycleThatDoesNotLoopStopsEmittingAndDiesOut) {
    ParticleSystem* p = MakeSparks();
    p->loop = false;
    p->duration = 0.5f;
    p->startLifetime = 0.3f;
    // Checks at 0.4 s and 0.6 s fall on either side of the cycle's end at 0.5 s. Particles born
    // just before the end live until about 0.8 s, so by 0.95 s none remain.
    rt.RunFor(0.4);
    EXPECT_TRUE(p->isPlaying());
    rt.RunFor(0.2);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isAlive()) << "the last particles still live";
    EXPECT_GT(p->particleCount(), 0);
    rt.RunFor(0.35);
    EXPECT_FALSE(p->isAlive());
    EXPECT_EQ(p->particleCount(), 0);

    p->Play();
    // A frame at 30 particles per second earns only half a particle, so the count is the burst
    // alone.
    rt.Tick(1.0 / 60);
    EXPECT_EQ(p->particleCount(), 12 + 0) << "playing again starts the cycle over, with its burst";
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesParticles) {
    ParticleSystem* p = MakeSparks();
    // Longer than the whole test, so no particle can expire and a change in the count could only
    // come from emission.
    p->startLifetime = 10;
    rt.RunFor(0.5);
    p->Stop();
    int count = p->particleCount();
    rt.RunFor(0.5);
    EXPECT_EQ(p->particleCount(), count);
    EXPECT_TRUE(p->isAlive());
    p->Clear();
    EXPECT_FALSE(p->isAlive());
}

TEST_F(ParticleSystemTest, ReEnablingReplaysFromTheStartAtTheNewPlace) {
    ParticleSystem* p = MakeSparks();
    p->emissionRate = 0;
    p->loop = false;
    // The old particles would outlive the gap, so keeping them by mistake would give 24 instead of
    // 12. With no speed or gravity, each new one stays exactly where it was emitted.
    p->startLifetime = 5;
    p->startSpeed = 0;
    p->gravityModifier = 0;
    rt.RunFor(1.0);
    ASSERT_EQ(p->particleCount(), 12);

    // The game reuses one spark object for every contact.
    p->gameObject()->SetActive(false);
    p->transform()->SetPosition({3, 2, 0});
    p->gameObject()->SetActive(true);
    rt.Tick(1.0 / 60);
    EXPECT_EQ(p->particleCount(), 12) << "the old particles are gone and the burst played again";
    EXPECT_TRUE(p->isPlaying());
    for (const Particle& particle : p->particles()) EXPECT_EQ(particle.position, (Vector2{3, 2}));
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingStartsByItself) {
    GameObject* go = GameObject::Create("fx");
    // The object is inactive while the component is added, so playOnAwake is already false when
    // activation would start it.
    go->SetActive(false);
    auto* p = go->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    go->SetActive(true);
    rt.RunFor(0.5);
    EXPECT_FALSE(p->isAlive());
    // Emit works on a system that is not playing and takes effect at once, without a tick.
    p->Emit(3);
    EXPECT_EQ(p->particleCount(), 3);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* p = MakeSparks();
    p->maxParticles = 10;
    // No tick has run, so the opening burst has used none of the ten places.
    p->Emit(100);
    EXPECT_EQ(p->particleCount(), 10);
}

TEST_F(ParticleSystemTest, GravityPullsDownInTheWorldInEitherSpace) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSystem* p = MakeSparks({0, 0, 0});
        p->simulationSpace = space;
        p->bursts = {};
        p->emissionRate = 0;
        p->startSpeed = 0;
        p->startLifetime = 10;
        p->gravityModifier = 1;
        p->transform()->SetEulerZ(90); // local down is world +x
        // With a single particle, the centre of the bounds is its position.
        p->Emit(1);
        rt.RunFor(1.0);
        Vector2 c = p->WorldBounds().Center();
        // Falling for a second under 9.81: about 4.9 units, a little more with frame-wise steps.
        EXPECT_NEAR(c.y, -4.9f, 0.15f) << (space == SimulationSpace::World ? "world" : "local");
        // Gravity applied in local axes without undoing the rotation would move the particle along
        // x instead.
        EXPECT_NEAR(c.x, 0, 1e-3f);
        rt.Destroy(p->gameObject());
    }
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheObjectWorldOnesStay) {
    ParticleSystem* local = MakeSparks({0, 0, 0});
    ParticleSystem* world = MakeSparks({0, 0, 0});
    local->simulationSpace = SimulationSpace::Local;
    for (ParticleSystem* p : {local, world}) {
        p->emissionRate = 0; // only the burst at the start
        p->startSpeed = 0;
        p->gravityModifier = 0;
        p->startLifetime = 10;
    }
    // This frame fires both bursts at the origin. Moving the objects earlier would put the world
    // particles at x = 5 too.
    rt.Tick(1.0 / 60);
    local->transform()->SetPosition({5, 0, 0});
    world->transform()->SetPosition({5, 0, 0});
    rt.Tick(1.0 / 60);
    EXPECT_NEAR(local->WorldBounds().Center().x, 5, 1e-3f);
    EXPECT_NEAR(world->WorldBounds().Center().x, 0, 1e-3f);
}

TEST_F(ParticleSystemTest, PausedGameFreezesParticlesUnlessTheyUseUnscaledTime) {
    ParticleSystem* scaled = MakeSparks();
    ParticleSystem* unscaled = MakeSparks();
    unscaled->useUnscaledTime = true;
    rt.Tick(1.0 / 60);
    // Set after one normal frame, so both systems already hold their burst. At 30 per second, an
    // unfrozen system would emit about 15 more in the half second that follows.
    rt.SetTimeScale(0);
    int before = scaled->particleCount();
    float unscaledBefore = unscaled->time();
    rt.RunFor(0.5);
    EXPECT_EQ(scaled->particleCount(), before);
    EXPECT_GT(unscaled->time(), unscaledBefore + 0.4f);
}

} // namespace
} // namespace vf::testing
