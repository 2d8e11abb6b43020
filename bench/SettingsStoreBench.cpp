// Cost of the settings store's reads and writes on a real file (WAL, synchronous=NORMAL).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

// The process id and a counter keep paths apart between processes and between calls. A process id
// can come round again, so leftovers under the same name are removed first, with SQLite's two side
// files; removing an absent file is no error.
std::string FreshPath() {
    static int n = 0;
    const char* dir = std::getenv("BENCH_DIR");
    std::string base = dir ? dir : "/tmp";
    std::string path = base + "/vexfold-bench-" + std::to_string(getpid()) + "-" + std::to_string(n++) + ".db";
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
    return path;
}

// Call it once the store is closed; the inner block in each benchmark that uses a file ends the
// store's life first.
void Cleanup(const std::string& path) {
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
}

// A store with about as many keys as a well-played save.
vf::SettingsStore Filled(const std::string& path) {
    vf::SettingsStore store = vf::SettingsStore::Open(path);
    for (int i = 0; i < 500; ++i) store.SetInt("unlock." + std::to_string(i), i);
    store.SetInt("coins", 1250);
    store.SetString("weapon", "Spear");
    // Flushed here so that the setup's writes are not left for the timed loop.
    store.Flush();
    return store;
}

void BM_GetInt(benchmark::State& state) {
    std::string path = FreshPath();
    {
        vf::SettingsStore store = Filled(path);
        for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("coins"));
    }
    Cleanup(path);
}
BENCHMARK(BM_GetInt);

void BM_GetIntAbsent(benchmark::State& state) {
    std::string path = FreshPath();
    {
        vf::SettingsStore store = Filled(path);
        // The key is not among those Filled writes, so this times the path that falls back to the
        // default, 3.
        for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("missing", 3));
    }
    Cleanup(path);
}
BENCHMARK(BM_GetIntAbsent);

void BM_GetString(benchmark::State& state) {
    std::string path = FreshPath();
    {
        vf::SettingsStore store = Filled(path);
        for (auto _ : state) benchmark::DoNotOptimize(store.GetString("weapon"));
    }
    Cleanup(path);
}
BENCHMARK(BM_GetString);

void BM_SetInt(benchmark::State& state) {
    std::string path = FreshPath();
    {
        vf::SettingsStore store = Filled(path);
        int i = 0;
        // The value differs from the stored one each time, so no write merely repeats it.
        for (auto _ : state) store.SetInt("coins", ++i);
    }
    Cleanup(path);
}
BENCHMARK(BM_SetInt);

void BM_SetIntManyKeys(benchmark::State& state) {
    std::string path = FreshPath();
    {
        vf::SettingsStore store = Filled(path);
        int i = 0;
        for (auto _ : state) {
            // Cycles over keys that exist: step 500 writes unlock.0 again, now with 500. Building
            // the key string is part of the time.
            store.SetInt("unlock." + std::to_string(i % 500), i);
            ++i;
        }
    }
    Cleanup(path);
}
BENCHMARK(BM_SetIntManyKeys);

void BM_SetIntInMemory(benchmark::State& state) {
    vf::SettingsStore store = vf::SettingsStore::OpenInMemory();
    int i = 0;
    for (auto _ : state) store.SetInt("coins", ++i);
}
BENCHMARK(BM_SetIntInMemory);

void BM_Flush(benchmark::State& state) {
    std::string path = FreshPath();
    {
        vf::SettingsStore store = Filled(path);
        int i = 0;
        for (auto _ : state) {
            // Gives each Flush a changed value to write.
            store.SetInt("coins", ++i);
            store.Flush();
        }
    }
    Cleanup(path);
}
BENCHMARK(BM_Flush);

void BM_Open(benchmark::State& state) {
    std::string path = FreshPath();
    { Filled(path); }
    // The temporary store is destroyed within the iteration, so closing is timed along with
    // opening.
    for (auto _ : state) benchmark::DoNotOptimize(vf::SettingsStore::Open(path));
    Cleanup(path);
}
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
