/*
 * Plays fights as fast as the processor allows, with a null audio device, and prints one JSON line
 * per match and a summary at the end. Run parses the options, checks the content once and starts
 * the worker threads, which draw match numbers from a shared counter. PlayMatch builds a runtime,
 * settings and session of its own for each number and steps it until the match ends or its time is
 * up. The workers share the read-only options, the counter, and the result table, which is written
 * under a mutex.
 */
#include "services/Simulator.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "core/Character.h"
#include "core/GameBegin.h"
#include "core/MatchStats.h"
#include "core/PlayerDirection.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/app/CommandLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/DataPaths.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "services/GameSceneManager.h"
#include "services/SceneRegistry.h"
#include "services/ServicesPrefab.h"
#include "services/VexfoldGame.h"

namespace vf::Simulator {
namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    GameMode mode = GameMode::Single;
    // Empty leaves fighter 1 without an autopilot; level 0 is a valid level, so no number could
    // stand for that.
    std::optional<int> level1;
    int level2 = 3;
    int weapon1 = 0, weapon2 = 0;
    int map = -1; // arena index; -1 random
    uint64_t seed = 1;
    int matches = 1;
    double maxSeconds = 180;
    int threads = 1;
    std::string dataDir;
};

// The defaults describe a timeout: winner 0 and its reason stay as they are unless the match
// reports an end.
struct MatchResult {
    uint64_t seed = 0;
    int map = 0, weapon1 = 0, weapon2 = 0;
    int winner = 0;
    std::string reason = "timeout";
    double seconds = 0;
    int64_t steps = 0;
    double wallMs = 0;
    MatchStats stats;
    // Share of the fighting steps, 0 to 1, in which the fighter leaned 45 degrees or less.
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

// std::stoi stops at the first character that does not fit, so the count of characters used must
// cover the whole text: "12x" reads as 12 with 2 of 3 used and is refused. Empty text and numbers
// too large for an int throw, which also gives false. After a refusal `out` may already have
// changed.
bool ParseInt(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Reads name and value pairs; a repeated option keeps its last value. When nothing is returned,
// `error` holds the message, or the word "help", which Run turns into the usage text and exit code
// 0.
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
        // Leaves the parsed value in n and accepts both bounds; on failure it has already written
        // the message, so callers just return.
        auto number = [&](int lo, int hi) {
            if (!ParseInt(v, n) || n < lo || n > hi) {
                error = a + " needs a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got '" + v + "'";
                return false;
            }
            return true;
        };
        if (a == "--mode") {
            if (v == "single") o.mode = GameMode::Single;
            else if (v == "versus") o.mode = GameMode::Versus;
            else {
                error = "--mode needs single or versus, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--level1") {
            if (!number(0, 9)) return std::nullopt;
            o.level1 = n;
        } else if (a == "--level2") {
            if (!number(0, 9)) return std::nullopt;
            o.level2 = n;
        } else if (a == "--weapon1" || a == "--weapon2") {
            if (!number(0, 1000)) return std::nullopt;
            (a == "--weapon1" ? o.weapon1 : o.weapon2) = n;
        } else if (a == "--map") {
            // The number of arenas is unknown until the catalogue is loaded, so Run checks the
            // real upper end later.
            if (!number(0, 1000)) return std::nullopt;
            o.map = n;
        } else if (a == "--seed") {
            try {
                size_t used = 0;
                o.seed = std::stoull(v, &used);
                // Thrown into the handler just below, so trailing text gets the same message as
                // text with no number.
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

// Lean from upright in degrees, 0 to 180, the same for both sides. fmod removes whole turns but
// keeps the sign, and the two corrections then take the shorter way round: 725 gives 5, 350
// becomes -10 and gives 10, -200 becomes 160.
float Tilt(const Character* c) {
    float a = std::fmod(c->Corps1->transform()->eulerZ(), 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return std::fabs(a);
}

// Plays match number `index` from start to finish on the calling thread. The settings live in
// memory and are installed anew for each match, so what one match saves does not carry over into
// the next.
MatchResult PlayMatch(const Options& options, int index) {
    MatchResult result;
    result.seed = options.seed + static_cast<uint64_t>(index);
    auto wallStart = Clock::now();
    PlayerPrefs::Install(SettingsStore::OpenInMemory());
    InputFeed::Reset();
    {
        // The runtime lives in this inner block so that it is gone before the settings are
        // uninstalled; objects torn down with it can still reach them.
        Runtime rt(result.seed);
        rt.Add(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), std::make_unique<SoundBank>()));
        SceneRegistry::RegisterScenes(rt.scenes());
        {
            // The session, as the menus would leave it before the fight is loaded.
            BuildScope scope;
            ServicesPrefab::Build();
        }
        GameManager* session = GameManager::Instance();
        session->GameMode = options.mode;
        session->AiLevel = options.level2;
        // The session counts arenas from 1 and keeps 0 for a random one: --map 4 is stored as 5,
        // and no --map as 0.
        session->MapUIIndex = options.map >= 0 ? options.map + 1 : 0;
        session->character1Picker = {0, options.weapon1, 0};
        session->character2Picker = {1, options.weapon2, 0};
        // The session must be complete before this call, because the match is expected to be set
        // up as soon as it returns.
        rt.scenes().LoadScene(GameSceneManager::GAMEPLAY_SCENE);

        GameBegin* match = GameBegin::Instance;
        if (!match || !match->Character1 || !match->Character2) {
            Log::Error("sim: the fight scene did not set up a match");
            return result;
        }
        PlayerDirection* arm1 = match->Character1->playerDirection;
        PlayerDirection* arm2 = match->Character2->playerDirection;
        if (options.level1) {
            arm1->autopilotTarget = match->Character2->Corps1;
            arm1->autopilotLevel = *options.level1;
        }
        if (options.mode == GameMode::Versus) {
            // No person at the second stick either: the computer plays it at its level.
            arm2->AiMaster = true;
        }

        bool ended = false;
        int subscription = GameBegin::MatchEnded().Subscribe([&](bool player1Win) {
            // The first reported end counts; a second one before the loop stops must not change
            // the winner.
            if (ended) return;
            ended = true;
            result.winner = player1Win ? 1 : 2;
            result.reason = GameBegin::Instance && GameBegin::Instance->endedByHealth ? "health" : "killzone";
        });
        // The limit is counted in steps, not wall time, so a slow machine does not cause timeouts.
        // With a step of 0.02 s, for instance, 180 seconds would be 9000 steps.
        const int64_t maxSteps = static_cast<int64_t>(options.maxSeconds / Runtime::kFixedDeltaTime);
        int64_t upright1 = 0, upright2 = 0, fighting = 0;
        while (!ended && rt.fixedStepCount() < maxSteps) {
            rt.Tick(Runtime::kFixedDeltaTime);
            // Steps in which fighter 1's body is still constrained are left out, as standing held
            // in place would raise both upright shares.
            if (match->Character1->rib->constraints() == RigidbodyConstraints2D::None) {
                ++fighting;
                if (Tilt(match->Character1) <= 45) ++upright1;
                if (Tilt(match->Character2) <= 45) ++upright2;
            }
        }
        // The callback refers to local variables of this call, so it must be removed before they
        // go.
        GameBegin::MatchEnded().Unsubscribe(subscription);
        // Read while the runtime and its match still exist. Map and weapons come from the match,
        // not the options, since the options may have left them to chance.
        result.map = match->MapIndex();
        result.weapon1 = match->weaponIndex1;
        result.weapon2 = match->weaponIndex2;
        result.steps = rt.fixedStepCount();
        result.seconds = static_cast<double>(result.steps) * Runtime::kFixedDeltaTime;
        result.stats = MatchStats::Current();
        // 450 upright steps of 600 give 0.75. A match without a fighting step counts as 1, which
        // avoids dividing zero by zero.
        result.upright1 = fighting ? static_cast<double>(upright1) / static_cast<double>(fighting) : 1;
        result.upright2 = fighting ? static_cast<double>(upright2) / static_cast<double>(fighting) : 1;
    }
    PlayerPrefs::Uninstall();
    result.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
    return result;
}

// The ordered JSON type keeps the fields in the order they are added here. Rounding scales up and
// back: 12.3456 seconds become 1235 hundredths, then 12.35.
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

// Returns 0 after a finished run or the help text, 1 when the content does not load, and 2 for a
// bad option.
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
        // The log file is optional: if the folder is not ready, the run goes on without it.
        if (paths.Ready()) Log::OpenFile(paths.File("sim.log"));
    }
    {
        // Content is checked once, before any match thread starts.
        Runtime check(0);
        if (!VexfoldGame::LoadContent(check, true)) return 1;
        // The last catalogue entry is not accepted as an arena: with 25 entries the limit is 24,
        // so 0 to 23 pass.
        if (options.map >= static_cast<int>(GameData::LoadCatalogue().Value()->Maps.size()) - 1) {
            std::fprintf(stderr, "vexfold sim: --map %d is not an arena\n", options.map);
            return 2;
        }
    }

    // One slot per match, filled when that match is done; an empty slot tells flush where to stop.
    std::vector<std::optional<MatchResult>> results(static_cast<size_t>(options.matches));
    std::atomic<int> next{0};
    std::mutex outputMutex;
    size_t printed = 0;
    // Prints in match order whatever order the threads finish in: with matches 0 and 2 done, it
    // prints 0 and waits for 1. It moves `printed`, so it must be called with outputMutex held.
    auto flush = [&] {
        while (printed < results.size() && results[printed]) {
            std::puts(Line(*results[printed]).c_str());
            ++printed;
        }
        std::fflush(stdout);
    };
    auto worker = [&] {
        // The atomic increment gives each number to one thread; a thread that draws a number past
        // the end is finished.
        for (int i = next++; i < options.matches; i = next++) {
            MatchResult r = PlayMatch(options, i);
            // Locked only after the match is played, so the long part runs in parallel.
            std::lock_guard lock(outputMutex);
            results[static_cast<size_t>(i)] = std::move(r);
            flush();
        }
    };
    std::vector<std::thread> pool;
    // Never more threads than matches: --threads 8 with --matches 3 starts 3.
    for (int t = 0; t < std::min(options.threads, options.matches); ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    int wins1 = 0, wins2 = 0, timeouts = 0;
    int64_t steps = 0;
    double wall = 0;
    // All workers have been joined, so the slots are filled and can be read without the lock.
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
    // The wall times of all matches are added up, so this is the speed of one thread: two threads
    // doing 1000 steps in one second each give 2000 / 2 = 1000.
    summary["steps_per_second"] = wall > 0 ? std::round(static_cast<double>(steps) / (wall / 1000)) : 0;
    std::puts(summary.dump().c_str());
    return 0;
}

} // namespace vf::Simulator
