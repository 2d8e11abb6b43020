/*
 * Starts the real program's sim command through RunGame and checks its exit status, its output and
 * its error text. Standard output is read as JSON, one object per line, with the results in seed
 * order and a summary as the last line, so N runs give N + 1 lines. Determinism is tested by
 * running one command with one thread and again with three, then comparing the result lines pair
 * by pair. The wall_ms field is erased first, because it need not be the same in two runs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "RunGame.h"

namespace vf {
namespace {

using e2e::RunGame;

// Splits at newlines and parses each piece. A closing newline adds no extra entry, since getline
// then finds nothing more to read, but a blank line or any text that is not JSON makes parse
// throw, which fails the calling test. Empty text gives an empty vector.
std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Survival runs: one line per run with its own fields, the same by seed whatever the threads, and
// the continue taken only when asked (a taken continue makes the run last longer than refusing it).
TEST(SimulatorTest, SurvivalRunsDependOnTheSeedAloneAndTakeTheContinueWhenAsked) {
    struct Case {
        const char* extra;
        bool continued;
    };
    // Results of the first row that refuses the continue, kept as the yardstick for the row that
    // takes it.
    std::vector<nlohmann::json> refused;
    // The order of the rows matters: "--continue no" must run before "--continue yes", or refused
    // would still be empty when it is indexed below. The last row names no continue option and
    // expects that none is taken.
    for (const Case& row : {Case{"--continue no", false}, Case{"--continue yes", true}, Case{"--two-players", false}}) {
        SCOPED_TRACE(row.extra);
        const std::string common = std::string("sim --mode survival --matches 3 --seed 5 --level1 3 ") + row.extra;
        std::string serial, parallel;
        // ASSERT ends the test here on a bad status, so the output of a failed run is never parsed
        // or indexed.
        ASSERT_EQ(RunGame(common + " --threads 1", &serial), 0);
        ASSERT_EQ(RunGame(common + " --threads 3", &parallel), 0);
        std::vector<nlohmann::json> a = Lines(serial), b = Lines(parallel);
        // Three runs and the summary. The loop below indexes 0 to 2 and the last check reads a[3],
        // so a shorter list must stop the test.
        ASSERT_EQ(a.size(), 4u) << serial;
        ASSERT_EQ(b.size(), 4u) << parallel;
        for (size_t i = 0; i < 3; ++i) {
            for (const char* field : {"seed", "score", "seconds", "reason", "continued", "distance", "wall_ms"})
                EXPECT_TRUE(a[i].contains(field)) << field;
            // Run i plays seed 5 + i, so the lines must carry 5, 6 and 7 in that order even when
            // three threads share the work.
            EXPECT_EQ(a[i]["seed"], 5 + static_cast<int>(i));
            EXPECT_EQ(a[i]["continued"], row.continued);
            EXPECT_NE(a[i]["reason"], "timeout");
            // Erased only after the contains check above, which still requires the field to be
            // printed.
            a[i].erase("wall_ms");
            b[i].erase("wall_ms");
            EXPECT_EQ(a[i], b[i]) << "run " << i;
        }
        // The two-player row also refuses the continue, but by then the vector is filled, so it
        // does not replace the yardstick.
        if (!row.continued && refused.empty()) refused = a;
        if (row.continued) {
            // Index i holds the same seed in both lists, so each run is compared with its own
            // twin: seed 6 with the continue against seed 6 without it.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_GT(a[i]["seconds"].get<double>(), refused[i]["seconds"].get<double>()) << "run " << i;
        }
        // The summary is only checked for its median. It is not compared between the two thread
        // counts.
        EXPECT_TRUE(a[3].contains("median_score")) << a[3];
    }
}

// The same seed gives the same matches whether they run one after another or side by side.
TEST(SimulatorTest, ResultsDependOnTheSeedAloneNotOnTheThreads) {
    const std::string common = "sim --matches 4 --seed 11 --level1 3 --max-seconds 20";
    std::string serial, parallel;
    ASSERT_EQ(RunGame(common + " --threads 1", &serial), 0);
    ASSERT_EQ(RunGame(common + " --threads 3", &parallel), 0);
    std::vector<nlohmann::json> a = Lines(serial), b = Lines(parallel);
    // Four matches and the summary, which is read as a[4] further down.
    ASSERT_EQ(a.size(), 5u) << serial;
    ASSERT_EQ(b.size(), 5u) << parallel;
    for (size_t i = 0; i < 4; ++i) {
        // The seeds are 11, 12, 13 and 14, in line order and not in the order in which threads
        // finish.
        EXPECT_EQ(a[i]["seed"], 11 + static_cast<int>(i));
        a[i].erase("wall_ms");
        b[i].erase("wall_ms");
        EXPECT_EQ(a[i], b[i]) << "match " << i;
    }
    const std::vector<std::string> fields = {"seed",  "map",   "weapon1", "weapon2", "winner",  "reason",
                                             "seconds", "steps", "hits1", "hits2",   "damage1", "damage2",
                                             "skills1", "skills2", "upright1", "upright2"};
    for (const std::string& field : fields) EXPECT_TRUE(a[0].contains(field)) << field;
    const nlohmann::json& summary = a[4];
    EXPECT_EQ(summary["matches"], 4);
    // Each match has to be counted once, as a win for either side or as a timeout. A match missed
    // or counted twice would move the sum away from 4.
    EXPECT_EQ(summary["wins1"].get<int>() + summary["wins2"].get<int>() + summary["timeouts"].get<int>(), 4);
    EXPECT_GT(summary["steps_per_second"].get<double>(), 0);
    for (size_t i = 0; i < 4; ++i) {
        const std::string reason = a[i]["reason"];
        const int winner = a[i]["winner"];
        // Holds in both directions: a timeout has no winner, and a match without a winner can only
        // be a timeout.
        EXPECT_EQ(reason == "timeout", winner == 0) << a[i];
        // The limit itself is allowed, since a match that times out may report the full 20
        // seconds.
        EXPECT_LE(a[i]["seconds"].get<double>(), 20.0);
    }
}

// Whole tournaments: each match line names its round and the bracket opponent, rounds follow one
// another until a defeat or the fourth win, and the tournament line agrees with its matches.
TEST(SimulatorTest, TournamentsFollowTheBracketAndRepeatWhateverTheThreads) {
    // In this mode --matches counts whole tournaments, so 3 gives three tournament lines and a
    // varying number of match lines before each of them.
    const std::string common = "sim --mode tournament --difficulty hard --matches 3 --seed 4 --level1 6 --max-seconds 40";
    std::string serial, parallel;
    ASSERT_EQ(RunGame(common + " --threads 1", &serial), 0);
    ASSERT_EQ(RunGame(common + " --threads 3", &parallel), 0);
    std::vector<nlohmann::json> a = Lines(serial), b = Lines(parallel);
    // The length depends on how far each tournament gets, so no fixed count is expected, only the
    // same one for both thread counts.
    ASSERT_EQ(a.size(), b.size());
    // round and won describe the tournament being read and go back to 0 at its closing line, while
    // tournaments and champions add up over the whole output. This works only if the match lines
    // of a tournament stand together, ahead of its own closing line.
    int tournaments = 0, round = 0, won = 0, champions = 0;
    std::vector<int> opponents;
    for (size_t i = 0; i < a.size(); ++i) {
        a[i].erase("wall_ms");
        b[i].erase("wall_ms");
        // Leaves out the summary, whose speed figure depends on how fast the run went.
        if (!a[i].contains("steps_per_second")) {
            EXPECT_EQ(a[i], b[i]) << "line " << i;
        }
        if (a[i].contains("round")) {
            // The counter is raised before the comparison, so the first match line after a reset
            // must say round 1, the next one 2, without gaps.
            EXPECT_EQ(a[i]["round"], ++round) << a[i];
            const int opponent = a[i]["opponent"];
            EXPECT_TRUE(opponent >= 1 && opponent <= 15) << a[i];
            // The opponent of round r comes from the r-th block of slots beside the player's.
            EXPECT_GE(opponent, 1 << (round - 1)) << a[i];
            // With the line above this gives opponent 1 in round 1, 2 to 3 in round 2, 4 to 7 in
            // round 3 and 8 to 15 in round 4.
            EXPECT_LT(opponent, 1 << round) << a[i];
            if (a[i]["winner"] == 1) ++won;
        } else if (a[i].contains("rounds_won")) {
            ++tournaments;
            EXPECT_EQ(a[i]["difficulty"], "hard");
            EXPECT_EQ(a[i]["rounds_won"], won);
            const bool champion = won == 4;
            // The champion field must be 0 exactly when all four rounds were won. The prize
            // follows the same condition: 300 or nothing.
            EXPECT_EQ(a[i]["champion"] == 0, champion);
            EXPECT_EQ(a[i]["prize"], champion ? 300 : 0);
            champions += champion;
            round = won = 0;
        }
    }
    EXPECT_EQ(tournaments, 3);
    EXPECT_EQ(a.back()["tournaments"], 3);
    EXPECT_EQ(a.back()["won"], champions);
}

// The two weapons differ on purpose in value, so a mix-up between the fighters would show.
TEST(SimulatorTest, ChosenArenaAndWeaponsAreTheOnesPlayed) {
    std::string out;
    ASSERT_EQ(RunGame("sim --matches 2 --map 5 --weapon1 1 --weapon2 2 --max-seconds 5", &out), 0);
    std::vector<nlohmann::json> lines = Lines(out);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]["map"], 5);
        EXPECT_EQ(lines[i]["weapon1"], 1);
        EXPECT_EQ(lines[i]["weapon2"], 2);
    }
}

// --map means what it means to the game: a catalogue entry, 0 a random arena.
TEST(SimulatorTest, MapIsACatalogueEntryAsInTheGame) {
    std::string out;
    // Entry 0 is taken by the random choice, so the 24 arenas are entries 1 to 24.
    ASSERT_EQ(RunGame("sim --matches 1 --map 24 --max-seconds 1", &out), 0) << "the last arena";
    EXPECT_EQ(Lines(out)[0]["map"], 24);
    ASSERT_EQ(RunGame("sim --matches 3 --map 0 --max-seconds 1", &out), 0);
    std::vector<nlohmann::json> lines = Lines(out);
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        // The line reports the arena that was picked, so the 0 from the command line must not
        // appear in it.
        EXPECT_GE(lines[i]["map"].get<int>(), 1) << "0 picks an arena at random";
        EXPECT_LE(lines[i]["map"].get<int>(), 24);
    }
}

// Each error is searched for as a part of the error output, so a row may stop early. The catalogue
// rows end at "(0 to " and therefore stay right when the lists grow. The seed rows circle the
// largest unsigned 64-bit number: one more than it is refused, and so is that number itself with
// two matches, because the second match would need the next seed.
TEST(SimulatorTest, BadOptionsAreNamedAndEndWithStatusTwo) {
    struct Case {
        const char* args;
        const char* error;
    };
    for (Case c : {Case{"sim --weapon1 99", "--weapon1 99 is not in the catalogue (0 to "},
                   Case{"sim --weapon2 99", "--weapon2 99 is not in the catalogue (0 to "},
                   Case{"sim --map 99", "--map 99 is not in the catalogue (0 to "},
                   Case{"sim --seed -1", "--seed needs a whole number from 0 to 18446744073709551615, got '-1'"},
                   Case{"sim --seed 18446744073709551616", "--seed needs a whole number from 0 to 18446744073709551615"},
                   Case{"sim --seed 18446744073709551615 --matches 2", "--seed 18446744073709551615 with --matches 2 runs past the largest seed"},
                   Case{"sim --level1 0", "--level1 needs a whole number from 1 to 6, got '0'"},
                   Case{"sim --level2 7", "--level2 needs a whole number from 1 to 6, got '7'"},
                   Case{"sim --level2 x", "--level2 needs a whole number from 1 to 6, got 'x'"},
                   Case{"sim --mode brawl", "--mode needs single, versus, survival or tournament, got 'brawl'"},
                   Case{"sim --mode tournament --difficulty extreme", "--difficulty needs easy, normal or hard, got 'extreme'"},
                   Case{"sim --matches 0", "--matches needs a whole number from 1 to 10000000, got '0'"},
                   Case{"sim --seed", "--seed needs a value (--seed S)"},
                   Case{"sim --threads 2 --threads 3", "--threads is given twice"},
                   Case{"sim --data-dir ''", "--data-dir cannot be empty"},
                   Case{"sim --colour red", "unknown option --colour"}}) {
        SCOPED_TRACE(c.args);
        std::string errors;
        // Status 2 marks a mistake in the options, as opposed to status 1, which the start-up
        // tests expect for broken data.
        EXPECT_EQ(RunGame(c.args, nullptr, &errors), 2);
        EXPECT_NE(errors.find(std::string("vexfold sim: ") + c.error), std::string::npos) << errors;
        EXPECT_NE(errors.find("Try 'vexfold sim --help'."), std::string::npos) << errors;
    }
    std::string help;
    // Asking for help is no mistake: the text comes on standard output and the status is 0.
    EXPECT_EQ(RunGame("sim --help", &help), 0);
    EXPECT_NE(help.find("--threads"), std::string::npos);
    EXPECT_NE(help.find("Usage: vexfold sim [options]"), std::string::npos) << help;
}

} // namespace
} // namespace vf
