/*
 * Checks the command-line parser on a made-up command, from raw words to typed values, error
 * texts, subcommands and help. Parse gives either the options of the line or one error message,
 * and the getters then answer with a fallback for an option that was left out. Subcommands are
 * tried by a separate call that looks at the first word, and Read adds help and an exit status on
 * top of parsing. Each test builds its command anew, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace vf {
namespace {

// One option of every kind, a dependency and an exclusive pair, like the game's own table.
Command TestCommand() {
    Command c;
    c.program = "prog";
    c.summary = "Tests the parser.";
    // A dependency goes by name and may point forwards: weapon needs practice, which stands below
    // it in the table. Positive has no upper limit and excludes 0, unlike Real and Whole, whose
    // two bounds are both allowed.
    c.options = {
        Option::Flag("headless", "no window"),
        Option::Flag("realtime", "pace frames").Needs("headless"),
        Option::Text("data-dir", "DIR", "where files go"),
        Option::Whole("seed", "N", 0, std::numeric_limits<uint64_t>::max(), "seed"),
        Option::Whole("level", "L", 1, 6, "level"),
        Option::Real("fps", "N", 1, 1000, "frame rate"),
        Option::Positive("seconds", "T", "run time"),
        Option::Whole("frames", "N", 1, 1000, "frames"),
        Option::Choice("mode", {"single", "versus"}, "match kind"),
        Option::Whole("weapon", "N", 0, 100, "weapon").Needs("practice"),
        Option::Flag("practice", "practice"),
    };
    // The pair is refused when both names are given; one alone, or neither, is fine.
    c.exclusive = {{"seconds", "frames"}};
    return c;
}

TEST(CommandLineTest, ReadsEveryKindOfOption) {
    // Several values sit on the edge of their range: level at its highest, 6, weapon at its
    // lowest, 0, and seed at 2^64 - 1. That seed would be changed by a detour through a double or
    // a signed 64-bit number.
    auto given = CommandLine::Parse(TestCommand(), {"--headless", "--realtime", "--data-dir", "/tmp/x", "--seed",
                                                    "18446744073709551615", "--level", "6", "--fps", "59.94",
                                                    "--seconds", "0.5", "--mode", "versus", "--practice", "--weapon", "0"});
    ASSERT_TRUE(given.Ok()) << given.Error();
    EXPECT_TRUE(given->Has("headless"));
    EXPECT_TRUE(given->Has("realtime"));
    EXPECT_FALSE(given->Has("frames"));
    EXPECT_EQ(given->Text("data-dir"), "/tmp/x");
    EXPECT_EQ(given->Whole("seed", 0), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(given->Int("level", 3), 6);
    EXPECT_DOUBLE_EQ(given->Real("fps", 50), 59.94);
    EXPECT_DOUBLE_EQ(given->Real("seconds", 0), 0.5);
    EXPECT_EQ(given->Text("mode"), "versus");
    EXPECT_EQ(given->Int("weapon", 7), 0) << "a given 0 is not the fallback";
    // Options missing from the line give back the caller's fallback. That holds even for
    // "screenshot", which the table does not define at all.
    EXPECT_EQ(given->Int("frames", 9), 9);
    EXPECT_EQ(given->Text("screenshot", "none"), "none");
}

TEST(CommandLineTest, MistakesNameTheOptionAndTheValue) {
    // Each row holds a line with a mistake and the complete message expected for it. A number has
    // to use up its whole word, so "60fps", " 2" and "2.5" for a whole number are refused instead
    // of being read up to the first odd character. Limits are tried from just outside: 0 and 7 for
    // a level from 1 to 6, and 2^64 for a seed that ends at 2^64 - 1.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A following "--headless" means that the value was left out, yet "-1" and "-inf" are taken as
    // values and fail on their range. Giving an option twice is a mistake even when both values
    // agree. When a dependency is missing, the message repeats the value if the option has one:
    // "--weapon 3 needs --practice", but "--realtime needs --headless".
    for (const Case& c : std::vector<Case>{
             {{"--seed"}, "--seed needs a value (--seed N)"},
             {{"--data-dir", "--headless"}, "--data-dir needs a value (--data-dir DIR)"}, // the value was left out
             {{"--data-dir", ""}, "--data-dir cannot be empty (--data-dir DIR)"},
             {{"--seed", "abc"}, "--seed needs a whole number from 0 to 18446744073709551615, got 'abc'"},
             {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, got '-1'"},
             {{"--seed", "18446744073709551616"}, "--seed needs a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
             {{"--level", "7"}, "--level needs a whole number from 1 to 6, got '7'"},
             {{"--level", "0"}, "--level needs a whole number from 1 to 6, got '0'"},
             {{"--level", "2.5"}, "--level needs a whole number from 1 to 6, got '2.5'"},
             {{"--level", " 2"}, "--level needs a whole number from 1 to 6, got ' 2'"},
             {{"--fps", "nan"}, "--fps needs a number from 1 to 1000, got 'nan'"},
             {{"--fps", "inf"}, "--fps needs a number from 1 to 1000, got 'inf'"},
             {{"--fps", "0.5"}, "--fps needs a number from 1 to 1000, got '0.5'"},
             {{"--fps", "60fps"}, "--fps needs a number from 1 to 1000, got '60fps'"},
             {{"--seconds", "nan"}, "--seconds needs a number above 0, got 'nan'"},
             {{"--seconds", "inf"}, "--seconds needs a number above 0, got 'inf'"},
             {{"--seconds", "-inf"}, "--seconds needs a number above 0, got '-inf'"},
             {{"--seconds", "1e999"}, "--seconds needs a number above 0, got '1e999'"}, // overflows to infinity
             {{"--seconds", "0"}, "--seconds needs a number above 0, got '0'"},
             {{"--seconds", "-1"}, "--seconds needs a number above 0, got '-1'"},
             {{"--frames", "1.5"}, "--frames needs a whole number from 1 to 1000, got '1.5'"},
             {{"--mode", "brawl"}, "--mode needs single or versus, got 'brawl'"},
             {{"--bogus"}, "unknown option --bogus"},
             {{"-x"}, "unknown option -x"},
             {{"stray"}, "unexpected argument 'stray'"},
             {{"--seed", "1", "--seed", "1"}, "--seed is given twice"},
             {{"--realtime"}, "--realtime needs --headless"},
             {{"--weapon", "3"}, "--weapon 3 needs --practice"},
             {{"--seconds", "1", "--frames", "2"}, "give either --seconds or --frames, not both"},
         }) {
        // Brackets show where each word begins and ends, so " 2" with its leading blank can be
        // told from "2".
        std::string line;
        for (const std::string& a : c.args) line += "[" + a + "] ";
        SCOPED_TRACE(line);
        auto given = CommandLine::Parse(TestCommand(), c.args);
        ASSERT_FALSE(given.Ok());
        EXPECT_EQ(given.Error(), c.error);
    }
}

TEST(CommandLineTest, SubcommandsTakeTheRestOfTheLine) {
    Command c = TestCommand();
    std::vector<std::string> seen;
    // The handler runs inside RunSubcommand, so the captured list is filled by the time that call
    // returns. The 7 is there to show that the handler's own result is passed on.
    c.subcommands = {{"sim", "simulate", [&](const std::vector<std::string>& args) {
                          seen = args;
                          return 7;
                      }}};
    // The words after the name reach the handler unparsed: "--seed -1" would be refused by this
    // command's own table, yet it arrives as it was written.
    EXPECT_EQ(CommandLine::RunSubcommand(c, {"sim", "--seed", "-1"}), 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"--seed", "-1"}));
    EXPECT_FALSE(CommandLine::RunSubcommand(c, {"--headless", "sim"})) << "only the first argument names a command";
    EXPECT_FALSE(CommandLine::RunSubcommand(c, {}));
    // A command with subcommands takes a stray first word for a misspelt name and lists the known
    // ones; without subcommands the same mistake reads "unexpected argument".
    auto given = CommandLine::Parse(c, {"simm"});
    ASSERT_FALSE(given.Ok());
    EXPECT_EQ(given.Error(), "unknown command 'simm' (the commands are: sim)");
}

TEST(CommandLineTest, UsageListsOptionsTheirNeedsAndCommands) {
    Command c = TestCommand();
    // The handler can be null here because the test asks for the usage text and runs no
    // subcommand.
    c.subcommands = {{"sim", "play matches headless", nullptr}};
    const std::string usage = CommandLine::Usage(c);
    // Pieces are looked up one by one, so columns and line breaks stay free to change. --help and
    // --version must appear although the table does not list them, and the blanks around "sim" tie
    // it to its entry in the list of commands.
    for (const char* text : {"Usage: prog [options]", "prog COMMAND [options]", "Tests the parser.",
                             "--data-dir DIR", "--mode single|versus", "--weapon N", "with --practice: weapon",
                             "--help", "--version", "  sim ", "play matches headless"})
        EXPECT_NE(usage.find(text), std::string::npos) << text << "\n" << usage;
}

TEST(CommandLineTest, ReadPrintsHelpEvenOnALineWithMistakes) {
    // Starts at a value neither outcome uses, so the 0 and the 2 below must have been set by Read.
    // An empty result tells the caller to stop with that status: 0 after help, 2 after a mistake.
    int status = -1;
    EXPECT_FALSE(CommandLine::Read(TestCommand(), {"--bogus", "--help"}, status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(CommandLine::Read(TestCommand(), {"--level", "9"}, status));
    EXPECT_EQ(status, 2);
    auto given = CommandLine::Read(TestCommand(), {"--level", "2"}, status);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->Int("level", 0), 2);
}

TEST(CommandLineTest, IndexErrorsGiveTheRangeOfTheList) {
    // The 12 passes the table's own range of 0 to 100; IndexError then holds it against the size
    // of a list. With 13 entries the last index is 12, so it fits. With 12 entries it is one too
    // far, and with none there is no range to show.
    auto given = CommandLine::Parse(TestCommand(), {"--practice", "--weapon", "12"});
    ASSERT_TRUE(given.Ok());
    EXPECT_EQ(CommandLine::IndexError(*given, "weapon", 13, "the catalogue"), "");
    EXPECT_EQ(CommandLine::IndexError(*given, "weapon", 12, "the catalogue"), "--weapon 12 is not in the catalogue (0 to 11)");
    EXPECT_EQ(CommandLine::IndexError(*given, "weapon", 0, "the catalogue"), "--weapon 12 is not in the catalogue (it is empty)");
    EXPECT_EQ(CommandLine::IndexError(*given, "level", 0, "the catalogue"), "") << "an option not given is not checked";
}

} // namespace
} // namespace vf
