#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

namespace vf {
namespace {

const std::vector<GameOption> kGameOptions = {{"practice", "", "practice run"}, {"map", "N", "arena"}};

TEST(CommandLineTest, ReadsEveryRunOption) {
    std::string error;
    auto o = CommandLine::Parse({"--headless", "--realtime", "--seed", "42", "--frames", "90", "--screenshot", "a.png",
                                 "--script", "s.json", "--data-dir", "/tmp/x", "--fps", "60", "--practice", "--map", "5"},
                                kGameOptions, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->realtime);
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_EQ(*o->frames, 90);
    EXPECT_EQ(o->screenshot, "a.png");
    EXPECT_EQ(o->script, "s.json");
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o->headlessFps, 60);
    EXPECT_TRUE(o->Has("practice"));
    int map = 0;
    EXPECT_TRUE(o->GetInt("map", 0, map));
    EXPECT_EQ(map, 5);
}

TEST(CommandLineTest, MistakesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {{"--seed"}, "option --seed needs a value"},
             {{"--seed", "abc"}, "--seed needs a whole number, got 'abc'"},
             {{"--seconds", "-1"}, "--seconds needs a number of seconds, got '-1'"},
             {{"--frames", "1.5"}, "--frames needs a whole number, got '1.5'"},
             {{"--bogus"}, "unknown option --bogus"},
             {{"stray"}, "unexpected argument 'stray'"},
             {{"--seconds", "1", "--frames", "2"}, "give either --seconds or --frames, not both"},
             {{"--map"}, "option --map needs a value"},
         }) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, kGameOptions, error));
        EXPECT_EQ(error, c.expected);
    }
}

TEST(CommandLineTest, UsageListsGameOptions) {
    std::string usage = CommandLine::Usage("vexfold", kGameOptions);
    EXPECT_NE(usage.find("--screenshot FILE"), std::string::npos);
    EXPECT_NE(usage.find("--map N"), std::string::npos);
}

} // namespace
} // namespace vf
