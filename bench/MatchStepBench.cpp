// Cost of one full fight step (every component, physics and contact reports; nothing drawn): a
// Single match between two computer fighters of level 3 on the Dojo, once the ready beat is over.
// Each step also reports how much of it Box2D's own step took, so the game's share shows.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace vf;

constexpr int kReadySteps = 150; // the ready beat with the fighters pinned, and a little fighting

std::unique_ptr<SimulatedMatch> NewMatch(uint64_t seed) {
    SimulatedMatchSettings settings;
    settings.level1 = 3;
    settings.level2 = 3;
    settings.map = 0;
    auto match = std::make_unique<SimulatedMatch>(settings, seed);
    for (int i = 0; i < kReadySteps; ++i) match->Step();
    return match;
}

void FullMatchStep(benchmark::State& state) {
    {
        Runtime content(0);
        if (!VexfoldGame::LoadContent(content, true)) {
            state.SkipWithError("the game's content does not load");
            return;
        }
    }
    uint64_t seed = 1;
    auto match = NewMatch(seed);
    double box2d = 0;
    double before = PhysicsWorld::Of(match->runtime()).box2dSeconds();
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t allocationsBefore = bench::AllocationCount();
        match->Step();
        allocations += bench::AllocationCount() - allocationsBefore;
        if (match->ended()) {
            state.PauseTiming();
            box2d += PhysicsWorld::Of(match->runtime()).box2dSeconds() - before;
            match.reset();
            match = NewMatch(++seed);
            before = PhysicsWorld::Of(match->runtime()).box2dSeconds();
            state.ResumeTiming();
        }
    }
    box2d += PhysicsWorld::Of(match->runtime()).box2dSeconds() - before;
    const double n = static_cast<double>(state.iterations());
    state.counters["box2d_us"] = box2d / n * 1e6;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / n;
    state.counters["matches"] = static_cast<double>(seed);
    state.counters["steps_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
}
BENCHMARK(FullMatchStep)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
