#include "app/Simulator.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "core/match/MatchStats.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/store/DataPaths.h"
#include "progression/GameData.h"
#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"

namespace vf::Simulator {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    SimulatedMatchSettings match;
    uint64_t seed = 1;
    int matches = 1;
    double maxSeconds = 180;
    int threads = 1;
    std::string dataDir;
};

struct MatchResult {
    uint64_t seed = 0;
    int map = 0, weapon1 = 0, weapon2 = 0;
    int winner = 0;
    std::string reason = "timeout";
    double seconds = 0;
    int64_t steps = 0;
    double wallMs = 0;
    MatchStats stats;
    double upright1 = 0, upright2 = 0;
};

const char* kUsage =
    "Usage: vexfold sim [options]\n\n"
    "  --mode single|versus  the match kind (default single)\n"
    "  --level1 L            the computer also drives fighter 1, at level L (simulation only)\n"
    "  --level2 L            the computer level of fighter 2 (default 3; in versus it also drives it)\n"
    "  --weapon1 I, --weapon2 I   catalogue weapon index (default 0: random)\n"
    "  --map I               arena index, 0 to 23 (default random)\n"
    "  --seed S              seed of the run (default 1); match k is played with seed S + k\n"
    "  --matches K           number of matches (default 1)\n"
    "  --max-seconds T       game seconds before a match is a timeout (default 180)\n"
    "  --threads N           matches played at once (default 1)\n"
    "  --data-dir DIR        where the log goes\n";

bool ParseInt(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            error = "help";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        int n = 0;
        auto number = [&](int lo, int hi) {
            if (!ParseInt(v, n) || n < lo || n > hi) {
                error = a + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got '" + v + "'";
                return false;
            }
            return true;
        };
        if (a == "--mode") {
            if (v == "single") o.match.mode = GameMode::Single;
            else if (v == "versus") o.match.mode = GameMode::Versus;
            else {
                error = "--mode needs single or versus, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--level1") {
            if (!number(0, 9)) return std::nullopt;
            o.match.level1 = n;
        } else if (a == "--level2") {
            if (!number(0, 9)) return std::nullopt;
            o.match.level2 = n;
        } else if (a == "--weapon1" || a == "--weapon2") {
            if (!number(0, 1000)) return std::nullopt;
            (a == "--weapon1" ? o.match.weapon1 : o.match.weapon2) = n;
        } else if (a == "--map") {
            if (!number(0, 1000)) return std::nullopt;
            o.match.map = n;
        } else if (a == "--seed") {
            try {
                size_t used = 0;
                o.seed = std::stoull(v, &used);
                if (used != v.size()) throw 0;
            } catch (...) {
                error = "--seed needs a whole number, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--matches") {
            if (!number(1, 10000000)) return std::nullopt;
            o.matches = n;
        } else if (a == "--max-seconds") {
            if (!number(1, 100000)) return std::nullopt;
            o.maxSeconds = n;
        } else if (a == "--threads") {
            if (!number(1, 256)) return std::nullopt;
            o.threads = n;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

MatchResult PlayMatch(const Options& options, int index) {
    MatchResult result;
    result.seed = options.seed + static_cast<uint64_t>(index);
    auto wallStart = Clock::now();
    {
        SimulatedMatch match(options.match, result.seed);
        if (match.Ready()) {
            const int64_t maxSteps = static_cast<int64_t>(options.maxSeconds / Runtime::kFixedDeltaTime);
            while (!match.ended() && match.steps() < maxSteps) match.Step();
            result.map = match.map();
            result.weapon1 = match.weapon(1);
            result.weapon2 = match.weapon(2);
            result.winner = match.winner();
            result.reason = match.reason();
            result.steps = match.steps();
            result.seconds = static_cast<double>(result.steps) * Runtime::kFixedDeltaTime;
            result.stats = MatchStats::Current();
            result.upright1 = match.upright(1);
            result.upright2 = match.upright(2);
        }
    }
    result.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
    return result;
}

std::string Line(const MatchResult& r) {
    nlohmann::ordered_json j;
    j["seed"] = r.seed;
    j["map"] = r.map;
    j["weapon1"] = r.weapon1;
    j["weapon2"] = r.weapon2;
    j["winner"] = r.winner;
    j["reason"] = r.reason;
    j["seconds"] = std::round(r.seconds * 100) / 100;
    j["steps"] = r.steps;
    j["wall_ms"] = std::round(r.wallMs * 10) / 10;
    j["hits1"] = r.stats.hits[0];
    j["hits2"] = r.stats.hits[1];
    j["damage1"] = std::round(static_cast<double>(r.stats.damage[0]) * 1000) / 1000;
    j["damage2"] = std::round(static_cast<double>(r.stats.damage[1]) * 1000) / 1000;
    j["skills1"] = r.stats.skills[0];
    j["skills2"] = r.stats.skills[1];
    j["upright1"] = std::round(r.upright1 * 1000) / 1000;
    j["upright2"] = std::round(r.upright2 * 1000) / 1000;
    return j.dump();
}

} // namespace

int Run(const std::vector<std::string>& args) {
    std::string error;
    auto parsed = Parse(args, error);
    if (!parsed) {
        if (error == "help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "vexfold sim: %s\nTry 'vexfold sim --help'.\n", error.c_str());
        return 2;
    }
    const Options& options = *parsed;
    // Only problems reach the console: standard output carries the result lines.
    Log::SetConsoleLevel(LogLevel::Error);
    if (!options.dataDir.empty()) {
        DataPaths paths = DataPaths::Create(options.dataDir);
        if (paths.Ready()) Log::OpenFile(paths.File("sim.log"));
    }
    {
        // Content is checked once, before any match thread starts.
        Runtime check(0);
        if (!VexfoldGame::LoadContent(check, true)) return 1;
        if (options.match.map >= static_cast<int>(GameData::LoadCatalogue().Value()->Maps.size()) - 1) {
            std::fprintf(stderr, "vexfold sim: --map %d is not an arena\n", options.match.map);
            return 2;
        }
    }

    std::vector<std::optional<MatchResult>> results(static_cast<size_t>(options.matches));
    std::atomic<int> next{0};
    std::mutex outputMutex;
    size_t printed = 0;
    auto flush = [&] {
        while (printed < results.size() && results[printed]) {
            std::puts(Line(*results[printed]).c_str());
            ++printed;
        }
        std::fflush(stdout);
    };
    auto worker = [&] {
        for (int i = next++; i < options.matches; i = next++) {
            MatchResult r = PlayMatch(options, i);
            std::lock_guard lock(outputMutex);
            results[static_cast<size_t>(i)] = std::move(r);
            flush();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::min(options.threads, options.matches); ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    int wins1 = 0, wins2 = 0, timeouts = 0;
    int64_t steps = 0;
    double wall = 0;
    for (const auto& r : results) {
        if (r->winner == 1) ++wins1;
        else if (r->winner == 2) ++wins2;
        else ++timeouts;
        steps += r->steps;
        wall += r->wallMs;
    }
    nlohmann::ordered_json summary;
    summary["matches"] = options.matches;
    summary["wins1"] = wins1;
    summary["wins2"] = wins2;
    summary["timeouts"] = timeouts;
    summary["steps_per_second"] = wall > 0 ? std::round(static_cast<double>(steps) / (wall / 1000)) : 0;
    std::puts(summary.dump().c_str());
    return 0;
}

} // namespace vf::Simulator
