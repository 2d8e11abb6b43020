// Cost of one fixed step of the runtime with physics, against the bare Box2D step of the same
// pile of bodies. Scene: 300 objects with a FixedUpdate component each that reads its transform;
// 30 of them also carry dynamic bodies (circles and boxes) jostling in a walled pile on a ground
// box, never sleeping so every step solves their contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace vf;

constexpr int kObjects = 300;
constexpr int kBodies = 30;
constexpr float kRadius = 0.25f;
constexpr float kBoxSide = 0.45f;
constexpr int kSettleSteps = 150;

struct Probe : Component {
    float sum = 0;
    void FixedUpdate() override { sum += transform()->position().y; }
};
struct Marker : Component {};

Vector2 PileSpot(int i) {
    // Staggered rows in a 3 m wide bin, so the pile settles unevenly and keeps pressing.
    float x = -1.2f + 0.5f * static_cast<float>(i % 5) + (i / 5 % 2 ? 0.2f : 0);
    return {x, 0.4f + 0.5f * static_cast<float>(i / 5)};
}
bool IsCircle(int i) { return i % 2 == 0; }
float Tilt(int i) { return static_cast<float>(i) * 7.0f; }

struct StaticBox {
    Vector2 center, size;
};
const StaticBox kScenery[] = {{{0, -0.5f}, {10, 1}}, {{-1.75f, 2}, {0.5f, 5}}, {{1.75f, 2}, {0.5f, 5}}};

class RuntimeScene {
public:
    RuntimeScene() : rt_(std::make_unique<Runtime>(1)) {
        for (const StaticBox& s : kScenery) {
            GameObject* go = GameObject::Create("wall");
            go->transform()->SetPosition(s.center);
            go->AddComponent<BoxCollider2D>()->SetSize(s.size);
        }
        for (int i = 0; i < kObjects; ++i) {
            GameObject* go = GameObject::Create("object" + std::to_string(i));
            go->AddComponent<Probe>();
            if (i >= kBodies) {
                go->transform()->SetPosition({static_cast<float>(i), 20, 0});
                go->AddComponent<Marker>();
                continue;
            }
            go->transform()->SetPosition(PileSpot(i));
            go->transform()->SetEulerZ(Tilt(i));
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetSleepingAllowed(false);
            if (IsCircle(i)) go->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
            else go->AddComponent<BoxCollider2D>()->SetSize({kBoxSide, kBoxSide});
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    void Step() { rt_->Tick(Runtime::kFixedDeltaTime); }

private:
    std::unique_ptr<Runtime> rt_;
};

// The same pile built straight on Box2D, with the masses and materials the runtime gives it.
class RawScene {
public:
    RawScene() : world_(b2Vec2(0, -9.81f)) {
        for (const StaticBox& s : kScenery) {
            b2BodyDef def;
            def.position.Set(s.center.x, s.center.y);
            b2PolygonShape box;
            box.SetAsBox(s.size.x / 2, s.size.y / 2);
            world_.CreateBody(&def)->CreateFixture(&box, 0);
        }
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(PileSpot(i).x, PileSpot(i).y);
            def.angle = Tilt(i) * kDeg2Rad;
            def.angularDamping = 0.05f;
            def.allowSleep = false;
            b2Body* body = world_.CreateBody(&def);
            b2FixtureDef fixture;
            b2CircleShape circle;
            b2PolygonShape box;
            circle.m_radius = kRadius;
            box.SetAsBox(kBoxSide / 2, kBoxSide / 2);
            fixture.shape = IsCircle(i) ? static_cast<b2Shape*>(&circle) : &box;
            fixture.density = IsCircle(i) ? 1 / (kPi * kRadius * kRadius) : 1 / (kBoxSide * kBoxSide); // mass 1
            fixture.friction = 0.4f;
            body->CreateFixture(&fixture);
        }
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }
    void Step() { world_.Step(Runtime::kFixedDeltaTime, 8, 3); }
    int32 contacts() const { return world_.GetContactCount(); }

private:
    b2World world_;
};

void RuntimeFixedStep(benchmark::State& state) {
    RuntimeScene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(RuntimeFixedStep)->Unit(benchmark::kMicrosecond);

void RawBox2DStep(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state) scene.Step();
    state.counters["contacts"] = static_cast<double>(scene.contacts());
}
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond);

// Both, interleaved step by step so they see the same machine state; the time reported is the
// runtime's overhead over the bare step.
void RuntimeOverhead(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    RuntimeScene runtime;
    RawScene raw;
    double runtimeSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        runtime.Step();
        auto t1 = Clock::now();
        raw.Step();
        auto t2 = Clock::now();
        double a = std::chrono::duration<double>(t1 - t0).count();
        double b = std::chrono::duration<double>(t2 - t1).count();
        runtimeSeconds += a;
        rawSeconds += b;
        state.SetIterationTime(std::max(a - b, 0.0));
    }
    double n = static_cast<double>(state.iterations());
    state.counters["runtime_us"] = runtimeSeconds / n * 1e6;
    state.counters["raw_us"] = rawSeconds / n * 1e6;
    state.counters["overhead_us"] = (runtimeSeconds - rawSeconds) / n * 1e6;
    state.counters["overhead_of_raw"] = (runtimeSeconds - rawSeconds) / rawSeconds;
}
BENCHMARK(RuntimeOverhead)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
