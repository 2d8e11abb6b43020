#include "app/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/MatchOptions.h"
#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/match/MatchStats.h"
#include "platform/app/CommandLine.h"
#include "platform/app/ProcessPool.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/store/DataPaths.h"
#include "progression/GameData.h"

namespace vf::Simulator {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSurvivalMaxSeconds = 1200;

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

Command SimCommand() {
    using MatchOptions::Entry;
    Command command;
    command.program = "vexfold sim";
    command.summary = "Plays whole matches with no window and no sound, as fast as the machine allows, and prints\n"
                      "one JSON line per match and a summary line.";
    command.options = {
        Option::Choice("mode", {"single", "versus", "survival"},
                       "the match kind (default single; in versus the computer plays the second stick too; survival\n"
                       "plays whole runs of the course, one line per run)"),
        Option::Flag("two-players", "survival: two players on the course (the computer plays both with --level1)"),
        Option::Choice("continue", {"yes", "no"}, "survival: take the continue after the first defeat (default no)"),
        MatchOptions::Level("level1", "the computer also drives fighter 1, at level L (simulation only)"),
        MatchOptions::Level("level2", "the computer's level for fighter 2 (default 3)"),
        Entry("weapon1", "fighter 1's weapon (catalogue index, default 0: random)"),
        Entry("weapon2", "fighter 2's weapon (catalogue index, default 0: random)"),
        Entry("map", "the arena: catalogue entry N (0 random, the default; 1 to 24 the arenas)"),
        Option::Whole("seed", "S", 0, std::numeric_limits<uint64_t>::max(),
                      "seed of the run (default 1); match k is played with seed S + k"),
        Option::Whole("matches", "K", 1, 10000000, "number of matches (default 1)"),
        Option::Whole("max-seconds", "T", 1, 100000, "game seconds before a match is a timeout (default 180)"),
        Option::Whole("threads", "N", 1, 256, "matches played at once, in worker processes (default 1)"),
        Option::Text("data-dir", "DIR", "where the log (sim.log) goes"),
    };
    return command;
}

Options ReadOptions(const ParsedOptions& given) {
    Options o;
    o.match.mode = MatchOptions::ReadMode(given, o.match.mode);
    if (given.Has("level1")) o.match.level1 = given.Int("level1", 0);
    o.match.level2 = given.Int("level2", o.match.level2);
    o.match.weapon1 = given.Int("weapon1", o.match.weapon1);
    o.match.weapon2 = given.Int("weapon2", o.match.weapon2);
    // The match settings count arenas from 0 and take -1 for a random one.
    o.match.map = given.Int("map", 0) - 1;
    o.seed = given.Whole("seed", o.seed);
    o.matches = given.Int("matches", o.matches);
    o.maxSeconds = given.Int("max-seconds", static_cast<int>(o.maxSeconds));
    o.threads = given.Int("threads", o.threads);
    o.dataDir = given.Text("data-dir");
    o.match.twoPlayers = given.Has("two-players");
    if (o.match.mode == GameMode::Survival) o.match.takeContinue = given.Has("continue") && given.Text("continue") == "yes";
    // A run lasts as long as the player holds out: a longer limit unless one is given.
    if (o.match.mode == GameMode::Survival && !given.Has("max-seconds")) o.maxSeconds = kSurvivalMaxSeconds;
    return o;
}

// Match k is played with seed S + k: the last one must not wrap around to seed 0.
std::string CheckSeeds(const Options& o) {
    const uint64_t room = std::numeric_limits<uint64_t>::max() - o.seed;
    if (static_cast<uint64_t>(o.matches - 1) <= room) return "";
    return "--seed " + std::to_string(o.seed) + " with --matches " + std::to_string(o.matches) +
           " runs past the largest seed, " + std::to_string(std::numeric_limits<uint64_t>::max());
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
            result.map = match.map() + 1; // the catalogue entry, as --map takes it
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

// One whole Survival run: its line has the score (opponents beaten), how long it lasted, how it
// ended, whether the continue was taken and how far right fighter 1 got.
std::string PlaySurvivalRun(const Options& options, int index) {
    const uint64_t seed = options.seed + static_cast<uint64_t>(index);
    auto wallStart = Clock::now();
    nlohmann::ordered_json j;
    j["seed"] = seed;
    {
        SimulatedMatch run(options.match, seed);
        const int64_t maxSteps = static_cast<int64_t>(options.maxSeconds / Runtime::kFixedDeltaTime);
        if (run.Ready())
            while (!run.runEnded() && run.steps() < maxSteps) run.Step();
        j["score"] = run.score();
        j["seconds"] = std::round(static_cast<double>(run.steps()) * Runtime::kFixedDeltaTime * 100) / 100;
        j["reason"] = run.runEnded() ? run.reason() : "timeout";
        j["continued"] = run.continued();
        j["distance"] = std::round(static_cast<double>(run.distance()) * 10) / 10;
    }
    j["wall_ms"] = std::round(std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count() * 10) / 10;
    return j.dump();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int RunSurvival(const Options& options) {
    std::vector<double> scores, distances, seconds;
    int timeouts = 0;
    auto play = [&options](int i) { return PlaySurvivalRun(options, i); };
    auto print = [&](int, const std::string& line) {
        std::puts(line.c_str());
        std::fflush(stdout);
        const nlohmann::json r = nlohmann::json::parse(line);
        scores.push_back(r["score"].get<double>());
        distances.push_back(r["distance"].get<double>());
        seconds.push_back(r["seconds"].get<double>());
        if (r["reason"] == "timeout") ++timeouts;
    };
    std::string error;
    if (!ProcessPool::Run(options.matches, options.threads, play, print, error)) {
        std::fprintf(stderr, "vexfold sim: %s\n", error.c_str());
        Log::Error("sim: " + error);
        return 1;
    }
    nlohmann::ordered_json summary;
    summary["runs"] = options.matches;
    summary["median_score"] = Median(scores);
    summary["median_distance"] = Median(distances);
    summary["median_seconds"] = Median(seconds);
    summary["timeouts"] = timeouts;
    std::puts(summary.dump().c_str());
    return 0;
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
    const Command command = SimCommand();
    int status = 0;
    std::optional<ParsedOptions> given = CommandLine::Read(command, args, status);
    if (!given) return status;
    const Options options = ReadOptions(*given);
    if (std::string error = CheckSeeds(options); !error.empty()) return CommandLine::Refuse(command, error);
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
        std::string error = MatchOptions::CheckCatalogue(*given, *GameData::LoadCatalogue().Value());
        if (!error.empty()) return CommandLine::Refuse(command, error);
    }

    if (options.match.mode == GameMode::Survival) return RunSurvival(options);
    // Matches are played side by side in worker processes, each line printed in match order.
    int wins1 = 0, wins2 = 0, timeouts = 0;
    int64_t steps = 0;
    double wall = 0;
    auto play = [&options](int i) { return Line(PlayMatch(options, i)); };
    auto print = [&](int, const std::string& line) {
        std::puts(line.c_str());
        std::fflush(stdout);
        const nlohmann::json r = nlohmann::json::parse(line);
        const int winner = r["winner"];
        if (winner == 1) ++wins1;
        else if (winner == 2) ++wins2;
        else ++timeouts;
        steps += r["steps"].get<int64_t>();
        wall += r["wall_ms"].get<double>();
    };
    std::string error;
    if (!ProcessPool::Run(options.matches, options.threads, play, print, error)) {
        std::fprintf(stderr, "vexfold sim: %s\n", error.c_str());
        Log::Error("sim: " + error);
        return 1;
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
