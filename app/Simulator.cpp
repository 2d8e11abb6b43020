/*
 * Turns command-line options into batches of headless matches, Survival runs or tournaments and
 * reports them as JSON. Run reads the options, checks seeds and content, then gives ProcessPool a
 * play callback that returns text and a print callback that receives it. That text is the only
 * result passed between them, so print parses the JSON back to build its totals. A key renamed
 * where a line is written must therefore be renamed where it is read. Each job takes its seed from
 * its index, which makes a line repeatable apart from its wall time, whatever the number of
 * workers.
 */
#include "app/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <algorithm>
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
#include "platform/core/Random.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/TournamentController.h"

namespace vf::Simulator {
namespace {

using Clock = std::chrono::steady_clock;

// Twenty minutes of game time, used for Survival only when --max-seconds is not given.
constexpr double kSurvivalMaxSeconds = 1200;

// The initial values double as the command's defaults: ReadOptions passes most of them back as the
// fallback for an option that was not given. The help texts in SimCommand repeat these numbers and
// have to change with them.
struct Options {
    SimulatedMatchSettings match;
    bool tournament = false; // --matches counts whole tournaments
    uint64_t seed = 1;
    int matches = 1;
    double maxSeconds = 180;
    int threads = 1;
    std::string dataDir;
};

// The initial values also describe a fight that did not set up: no winner, no steps and the reason
// "timeout". The summary then counts it among the timeouts.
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
    // The ranges here are fixed ones. Limits that depend on the catalogue, such as which weapons
    // exist, are checked in Run once the content is loaded. The lower bound of 1 for matches
    // matters to CheckSeeds, which subtracts 1 and converts to unsigned.
    command.options = {
        Option::Choice("mode", {"single", "versus", "survival", "tournament"},
                       "the match kind (default single; in versus the computer plays the second stick too;\n"
                       "survival plays whole runs of the course, one line per run; tournament plays whole\n"
                       "sixteen-fighter brackets, the opponents at the bracket's levels)"),
        Option::Flag("two-players", "survival: two players on the course (the computer plays both with --level1)"),
        Option::Choice("continue", {"yes", "no"}, "survival: take the continue after the first defeat (default no)"),
        Option::Choice("difficulty", {"easy", "normal", "hard"}, "the tournament's difficulty (default easy)"),
        MatchOptions::Level("level1", "the computer also drives fighter 1, at level L (simulation only)"),
        MatchOptions::Level("level2", "the computer's level for fighter 2 (default 3)"),
        Entry("weapon1", "fighter 1's weapon (catalogue index, default 0: random)"),
        Entry("weapon2", "fighter 2's weapon (catalogue index, default 0: random)"),
        Entry("map", "the arena: catalogue entry N (0 random, the default; 1 to 24 the arenas)"),
        Option::Whole("seed", "S", 0, std::numeric_limits<uint64_t>::max(),
                      "seed of the run (default 1); match k is played with seed S + k"),
        Option::Whole("matches", "K", 1, 10000000, "number of matches, or of tournaments in tournament mode (default 1)"),
        Option::Whole("max-seconds", "T", 1, 100000, "game seconds before a match is a timeout (default 180)"),
        Option::Whole("threads", "N", 1, 256, "matches played at once, in worker processes (default 1)"),
        Option::Text("data-dir", "DIR", "where the log (sim.log) goes"),
    };
    return command;
}

Options ReadOptions(const ParsedOptions& given) {
    Options o;
    o.match.mode = MatchOptions::ReadMode(given, o.match.mode);
    // Tournament is handled here, on top of the mode ReadMode returned, because it also sets the
    // flag that makes --matches count whole brackets.
    if (given.Text("mode") == "tournament") {
        o.tournament = true;
        o.match.mode = GameMode::Tournament;
        const std::string difficulty = given.Text("difficulty");
        o.match.difficulty = difficulty == "hard"     ? TournamentMode::Hard
                             : difficulty == "normal" ? TournamentMode::Normal
                                                      : TournamentMode::Easy;
    }
    // level1 stays unset unless given, since its mere presence puts the computer at fighter 1's
    // stick.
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
    // In Survival this is set to true or false, never left unset: an unset value leaves the offer
    // unanswered, and no one is there to answer it in a headless run.
    if (o.match.mode == GameMode::Survival) o.match.takeContinue = given.Has("continue") && given.Text("continue") == "yes";
    // A run lasts as long as the player holds out: a longer limit unless one is given.
    if (o.match.mode == GameMode::Survival && !given.Has("max-seconds")) o.maxSeconds = kSurvivalMaxSeconds;
    return o;
}

// Match k is played with seed S + k: the last one must not wrap around to seed 0.
std::string CheckSeeds(const Options& o) {
    // Subtracting from the maximum avoids the overflow that adding seed and matches could cause.
    // With the largest seed, room is 0: one match passes because 0 <= 0, and two are refused
    // because 1 > 0.
    const uint64_t room = std::numeric_limits<uint64_t>::max() - o.seed;
    if (static_cast<uint64_t>(o.matches - 1) <= room) return "";
    return "--seed " + std::to_string(o.seed) + " with --matches " + std::to_string(o.matches) +
           " runs past the largest seed, " + std::to_string(std::numeric_limits<uint64_t>::max());
}

// Filled by PlayMatch and read by PlayTournament, which feeds the bracket into the settings of the
// next match.
struct TournamentResult {
    std::vector<TournamentCharacter> bracket;
    int round = 0, opponent = 0;
    int prize = 0; // of this difficulty, paid when the player wins it
};

// Plays one match; in a tournament, records it in the bracket as the bracket screen does.
MatchResult PlayMatch(const Options& options, const SimulatedMatchSettings& settings, uint64_t seed,
                      TournamentResult* tournament = nullptr) {
    MatchResult result;
    result.seed = seed;
    auto wallStart = Clock::now();
    {
        SimulatedMatch match(settings, result.seed);
        if (match.Ready()) {
            // The time limit is turned into a number of fixed steps, so a timeout depends on game
            // time and not on how fast the machine is.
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
        // Still inside the match's scope, because the TournamentController belongs to the runtime
        // that the match destroys when the block ends.
        if (tournament) {
            TournamentController* bracket = TournamentController::Instance();
            const TournamentCharacter* enemy = bracket->enemyCharacter();
            // Opponent and round are read before the result is recorded, while the bracket still
            // shows this match as the coming one. With two results on the player's record, this is
            // round 3.
            tournament->opponent = enemy ? enemy->Index : -1;
            tournament->round = static_cast<int>(bracket->characters[0].matchResutls.size()) + 1;
            // A timeout is no win for the player.
            bracket->IsWinAMatch = result.winner == 1;
            bracket->RecordPlayerMatch();
            // The vector assignment copies the bracket, so it outlives the match and its
            // controller.
            tournament->bracket = bracket->characters;
            tournament->prize = bracket->GetRewardCoin();
        }
    }
    // Taken after the block has closed, so the wall time includes building and tearing down the
    // match as well as its steps.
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
        // A run that did not set up skips the loop and still yields a line, with score 0 and the
        // reason "timeout".
        if (run.Ready())
            while (!run.runEnded() && run.steps() < maxSteps) run.Step();
        j["score"] = run.score();
        j["seconds"] = std::round(static_cast<double>(run.steps()) * Runtime::kFixedDeltaTime * 100) / 100;
        // A defeat followed by the continue already stores a reason, so an unfinished run must not
        // report it; "timeout" is written instead.
        j["reason"] = run.runEnded() ? run.reason() : "timeout";
        j["continued"] = run.continued();
        j["distance"] = std::round(static_cast<double>(run.distance()) * 10) / 10;
    }
    j["wall_ms"] = std::round(std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count() * 10) / 10;
    return j.dump();
}

// Takes its argument by value, so sorting leaves the caller's list in order. 4, 1, 3 gives 3; 4,
// 1, 3, 2 gives the mean of the middle two, 2.5; an empty list gives 0.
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
        // Flushed line by line, so a reader at the end of a pipe sees each run as soon as it is
        // printed.
        std::fflush(stdout);
        const nlohmann::json r = nlohmann::json::parse(line);
        scores.push_back(r["score"].get<double>());
        distances.push_back(r["distance"].get<double>());
        seconds.push_back(r["seconds"].get<double>());
        if (r["reason"] == "timeout") ++timeouts;
    };
    std::string error;
    // On failure the lines already printed remain, but no summary follows and the exit status is
    // 1.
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

// ordered_json keeps the keys in the order they are added, so the columns of the output stay
// stable. The rounding is only for display: 0.12345 damage is written as 0.123. Run reads winner,
// steps and wall_ms back from this object.
nlohmann::ordered_json MatchJson(const MatchResult& r) {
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
    return j;
}

std::string Line(const MatchResult& r) { return MatchJson(r).dump(); }

const char* DifficultyName(TournamentMode mode) {
    // These names match the choices that --difficulty accepts. The return after the switch serves
    // a value outside the three listed.
    switch (mode) {
    case TournamentMode::Easy: return "easy";
    case TournamentMode::Normal: return "normal";
    case TournamentMode::Hard: return "hard";
    }
    return "easy";
}

// Tournament k is a run of its own: its first match is played with seed S + k, and each later one
// with a seed drawn from its predecessor's, so the lines repeat whatever runs beside them. The
// result is one line per match and the tournament's line last.
std::string PlayTournament(const Options& options, int index) {
    // A copy, because the bracket in it changes after each match while the options are shared by
    // all tournaments.
    SimulatedMatchSettings settings = options.match;
    uint64_t seed = options.seed + static_cast<uint64_t>(index);
    std::string lines;
    TournamentResult played;
    int roundsWon = 0;
    bool out = false;
    // The tournament ends with the player's first defeat, a timeout included since PlayMatch
    // records it as no win, or once every round is won.
    while (!out && roundsWon < Constants::TOURNAMENT_ROUND) {
        const MatchResult match = PlayMatch(options, settings, seed, &played);
        nlohmann::ordered_json line = MatchJson(match);
        line["round"] = played.round;
        line["opponent"] = played.opponent;
        lines += line.dump() + "\n";
        if (played.bracket.empty()) break; // the fight did not set up: logged by the match
        settings.bracket = played.bracket;
        out = played.bracket[0].isLosed();
        roundsWon = played.bracket[0].WinNumber();
        // Builds a 64-bit seed from two draws: the low half from a source seeded with seed, the
        // high half from one seeded with its complement. The cast comes before the shift, as a
        // 32-bit value cannot be shifted by 32. Draws of 1 and 2 give 0x0000000200000001.
        seed = RandomSource(seed).NextUInt() | (static_cast<uint64_t>(RandomSource(~seed).NextUInt()) << 32);
    }
    // Stays -1 when no fighter in the bracket has won every round. Index 0 stands for the player,
    // so the prize is reported only for that champion.
    int champion = -1;
    for (const TournamentCharacter& c : played.bracket)
        if (c.WinNumber() == Constants::TOURNAMENT_ROUND) champion = c.Index;
    nlohmann::ordered_json summary;
    summary["tournament"] = index;
    summary["difficulty"] = DifficultyName(options.match.difficulty);
    summary["rounds_won"] = roundsWon;
    summary["champion"] = champion;
    summary["prize"] = champion == 0 ? played.prize : 0;
    // Each match line ends in a newline and the summary does not, so splitting the text in Run
    // leaves no empty piece at the end, which would not parse as JSON.
    return lines + summary.dump();
}

} // namespace

int Run(const std::vector<std::string>& args) {
    const Command command = SimCommand();
    int status = 0;
    std::optional<ParsedOptions> given = CommandLine::Read(command, args, status);
    // Read has already settled the outcome when it returns no options; status then holds the exit
    // code to pass on.
    if (!given) return status;
    const Options options = ReadOptions(*given);
    if (std::string error = CheckSeeds(options); !error.empty()) return CommandLine::Refuse(command, error);
    // Only problems reach the console: standard output carries the result lines.
    Log::SetConsoleLevel(LogLevel::Error);
    // The log file is opened before the content check, so problems found while loading are written
    // to it too.
    if (!options.dataDir.empty()) {
        DataPaths paths = DataPaths::Create(options.dataDir);
        if (paths.Ready()) Log::OpenFile(paths.File("sim.log"));
    }
    {
        // Content is checked once, before any match thread starts.
        Runtime check(0);
        if (!VexfoldGame::LoadContent(check, true)) return 1;
        // Needs the loaded catalogue, so it cannot be done with the earlier option checks. The
        // checking runtime ends with this block, before the matches create their own.
        std::string error = MatchOptions::CheckCatalogue(*given, *GameData::LoadCatalogue().Value());
        if (!error.empty()) return CommandLine::Refuse(command, error);
    }

    if (options.match.mode == GameMode::Survival) return RunSurvival(options);
    // Matches are played side by side in worker processes, each line printed in match order.
    int wins1 = 0, wins2 = 0, timeouts = 0;
    int64_t steps = 0;
    double wall = 0;
    int matches = 0, champions = 0;
    // Indexed by round minus 1; both vectors are used only in the tournament summary.
    std::vector<int> roundPlayed(Constants::TOURNAMENT_ROUND, 0), roundWon(Constants::TOURNAMENT_ROUND, 0);
    auto play = [&options](int i) {
        if (options.tournament) return PlayTournament(options, i);
        // The sum cannot wrap, because CheckSeeds has accepted the largest index.
        return Line(PlayMatch(options, options.match, options.seed + static_cast<uint64_t>(i)));
    };
    auto printLine = [&](const std::string& line) {
        std::puts(line.c_str());
        const nlohmann::json r = nlohmann::json::parse(line);
        // Only a tournament's closing line has "rounds_won". It returns early, so it adds to the
        // champions but not to the matches, steps or wall time.
        if (r.contains("rounds_won")) {
            if (r["champion"] == 0) ++champions;
            return;
        }
        ++matches;
        const int winner = r["winner"];
        if (winner == 1) ++wins1;
        else if (winner == 2) ++wins2;
        else ++timeouts;
        if (r.contains("round")) {
            // The line counts rounds from 1 and the vectors from 0, so round 1 goes to slot 0. The
            // range check protects the indexing.
            const int round = r["round"].get<int>() - 1;
            if (round >= 0 && round < Constants::TOURNAMENT_ROUND) {
                ++roundPlayed[static_cast<size_t>(round)];
                if (winner == 1) ++roundWon[static_cast<size_t>(round)];
            }
        }
        steps += r["steps"].get<int64_t>();
        wall += r["wall_ms"].get<double>();
    };
    auto print = [&](int, const std::string& result) {
        size_t start = 0;
        while (start <= result.size()) {
            // A missing newline makes find return npos, which min cuts to the text's length. For
            // "a\nb" of length 3, the pieces start at 0 and 2; start then becomes 4 and the loop
            // ends. A single match line passes through once.
            const size_t end = std::min(result.find('\n', start), result.size());
            printLine(result.substr(start, end - start));
            start = end + 1;
        }
        std::fflush(stdout);
    };
    std::string error;
    if (!ProcessPool::Run(options.matches, options.threads, play, print, error)) {
        std::fprintf(stderr, "vexfold sim: %s\n", error.c_str());
        Log::Error("sim: " + error);
        return 1;
    }
    nlohmann::ordered_json summary;
    if (options.tournament) {
        summary["tournaments"] = options.matches;
        summary["difficulty"] = DifficultyName(options.match.difficulty);
        summary["won"] = champions;
        // The 1000.0 forces floating-point division and three decimals: 1 win in 3 gives 333.33,
        // rounded to 333, written as 0.333.
        summary["won_share"] = std::round(1000.0 * champions / options.matches) / 1000;
        nlohmann::ordered_json played = nlohmann::ordered_json::array(), share = nlohmann::ordered_json::array();
        for (size_t r = 0; r < roundPlayed.size(); ++r) {
            played.push_back(roundPlayed[r]);
            // The share is of the matches played in that round, not of all tournaments: 8 reached
            // and 2 won gives 0.25. A round nobody reached gives 0 instead of a division by zero.
            share.push_back(roundPlayed[r] ? std::round(1000.0 * roundWon[r] / roundPlayed[r]) / 1000 : 0.0);
        }
        summary["round_played"] = played;
        summary["round_won_share"] = share;
    }
    // The number of matches in a tournament batch depends on how far the player gets, so there the
    // printed lines are counted.
    summary["matches"] = options.tournament ? matches : options.matches;
    summary["wins1"] = wins1;
    summary["wins2"] = wins2;
    summary["timeouts"] = timeouts;
    // wall adds up the time of each match, so with several workers this is the speed of one match
    // and not of the whole batch. 50000 steps over 2000 ms give 25000.
    summary["steps_per_second"] = wall > 0 ? std::round(static_cast<double>(steps) / (wall / 1000)) : 0;
    std::puts(summary.dump().c_str());
    return 0;
}

} // namespace vf::Simulator
