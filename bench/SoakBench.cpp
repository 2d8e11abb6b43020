// A long run: many matches played one after another in one process, through the game's own replays
// (each match ends, its scene is reloaded, the next begins), as a player who leaves the game
// running meets them. Reports the heap and resident memory at the end of the first and last tenth
// of the matches, so growth shows, and the physics world's bodies and the runtime's objects when
// the last match ended. Run it in the sanitizer build too: a freed object still in use aborts it.
//   build/release/bench/SoakBench --benchmark_filter=Soak/1000/
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "platform/core/MemoryUse.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace vf;

// A match longer than this is counted as long; one that goes on ten times as long stalled the run.
constexpr int64_t kLongMatchSteps = 180 * 50;

void Soak(benchmark::State& state) {
    {
        Runtime content(0);
        if (!VexfoldGame::LoadContent(content, true)) {
            state.SkipWithError("the game's content does not load");
            return;
        }
    }
    const int matches = static_cast<int>(state.range(0));
    const int tenth = matches / 10 > 0 ? matches / 10 : 1;
    for (auto _ : state) {
        SimulatedMatchSettings settings;
        settings.level1 = 6;
        settings.level2 = 6;
        SimulatedMatch match(settings, 7);
        if (!match.Ready()) {
            state.SkipWithError("the first match did not set up");
            return;
        }
        size_t heapEarly = 0, heapLate = 0, residentEarly = 0, residentLate = 0;
        int64_t lastEnd = 0;
        int seen = 0, longMatches = 0;
        while (match.matchesEnded() < matches) {
            match.Step();
            if (match.matchesEnded() == seen) {
                if (match.steps() - lastEnd > 10 * kLongMatchSteps) {
                    state.SkipWithError("a match did not end in half an hour of game time");
                    return;
                }
                continue;
            }
            seen = match.matchesEnded();
            if (match.steps() - lastEnd > kLongMatchSteps) ++longMatches;
            lastEnd = match.steps();
            if (seen == tenth) {
                heapEarly = MemoryUse::HeapBytesInUse();
                residentEarly = MemoryUse::ResidentBytes();
            }
            if (seen == matches - tenth + 1 || matches == 1) {
                heapLate = MemoryUse::HeapBytesInUse();
                residentLate = MemoryUse::ResidentBytes();
            }
            if (seen % 100 == 0)
                std::fprintf(stderr, "soak: %d matches, %lld steps, heap %.1f MB, resident %.1f MB\n", seen,
                             static_cast<long long>(match.steps()), static_cast<double>(MemoryUse::HeapBytesInUse()) / 1e6,
                             static_cast<double>(MemoryUse::ResidentBytes()) / 1e6);
        }
        state.counters["matches"] = seen;
        state.counters["long_matches"] = longMatches;
        state.counters["steps"] = static_cast<double>(match.steps());
        state.counters["heap_early_MB"] = static_cast<double>(heapEarly) / 1e6;
        state.counters["heap_late_MB"] = static_cast<double>(heapLate) / 1e6;
        state.counters["resident_early_MB"] = static_cast<double>(residentEarly) / 1e6;
        state.counters["resident_late_MB"] = static_cast<double>(residentLate) / 1e6;
        state.counters["bodies"] = PhysicsWorld::Of(match.runtime()).bodyCount();
        state.counters["objects"] = static_cast<double>(match.runtime().objects().size());
    }
}
BENCHMARK(Soak)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
BENCHMARK_MAIN();
