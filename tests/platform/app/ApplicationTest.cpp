/*
 * Checks how command-line words become run options, and how a whole headless run starts, ends and
 * cleans up. The first two tests parse lines against a command built from an empty game definition
 * and run nothing. The fixture's tests call Application::Run inside the test process with a data
 * directory of their own. They then judge the run from outside, by its exit status, the last log
 * line and the files it left. Code playing inside the run reports back through PlayerPrefs, whose
 * values are read from settings.db once Run has returned.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

// The brackets keep an empty argument visible in a failure trace: {"--data-dir", ""} becomes
// "[--data-dir] [] ".
std::string Describe(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += "[" + a + "] ";
    return line;
}

TEST(ApplicationTest, RunOptionsAreReadFromTheLine) {
    const Command command = Application::CommandFor(GameDefinition{});
    auto given = CommandLine::Parse(command, {"--headless", "--realtime", "--seed", "42", "--frames", "90", "--screenshot",
                                              "a.png", "--script", "s.json", "--data-dir", "/tmp/x", "--fps", "60"});
    ASSERT_TRUE(given.Ok()) << given.Error();
    AppOptions o = AppOptions::From(*given);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 90);
    EXPECT_FALSE(o.seconds);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.script, "s.json");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.headlessFps, 60);

    // A second line through the same command must start from nothing: the seed 42 read above may
    // not linger, which the last check of this test confirms.
    given = CommandLine::Parse(command, {"--width", "800", "--height", "600", "--fullscreen", "--seconds", "2.5"});
    ASSERT_TRUE(given.Ok()) << given.Error();
    o = AppOptions::From(*given);
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_FALSE(o.seed);
}

// Values that used to pass and then hang the run, end it never, or be ignored.
TEST(ApplicationTest, RunOptionsThatCannotWorkAreRefused) {
    const Command command = Application::CommandFor(GameDefinition{});
    // Messages are compared whole, so the range, the quoted value and the wording are all part of
    // the check. The row with a bad --fps value also carries --headless, so that the missing
    // dependency cannot be what gets the line refused; the row with a good value, 60, leaves it
    // out to test just that.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {{"--headless", "--fps", "nan"}, "--fps needs a number from 1 to 1000, got 'nan'"},
             {{"--headless", "--seconds", "nan"}, "--seconds needs a number above 0, got 'nan'"},
             {{"--headless", "--seconds", "inf"}, "--seconds needs a number above 0, got 'inf'"},
             {{"--headless", "--frames", "0"}, "--frames needs a whole number from 1 to 9223372036854775807, got '0'"},
             {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, got '-1'"},
             {{"--data-dir", ""}, "--data-dir cannot be empty (--data-dir DIR)"},
             {{"--script", ""}, "--script cannot be empty (--script FILE)"},
             {{"--fps", "60"}, "--fps 60 needs --headless"},
             {{"--realtime"}, "--realtime needs --headless"},
             {{"--headless", "--fullscreen"}, "give either --headless or --fullscreen, not both"},
             {{"--width", "100"}, "--width needs a whole number from 160 to 16384, got '100'"},
         }) {
        SCOPED_TRACE(Describe(c.args));
        auto given = CommandLine::Parse(command, c.args);
        ASSERT_FALSE(given.Ok());
        EXPECT_EQ(given.Error(), c.error);
    }
}

// A game with one empty scene whose setup records a setting; it can fail at setup or at its options.
class ApplicationRunTest : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time in separate
    // directories. Process ids come round again, so leftovers of a run that died before its
    // TearDown are cleared first.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vexfold-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    GameDefinition Game(bool setupWorks, std::string optionError = "") const {
        GameDefinition game;
        // The mark is written before the result is returned, so "setups" is 1 even when setup
        // reports failure, and stays absent when the run was refused before setup. The lambdas
        // capture by value because the definition outlives this call.
        game.setup = [setupWorks](Runtime& rt, const AppOptions&, const DataPaths&) {
            PlayerPrefs::SetInt("setups", 1);
            rt.scenes().RegisterScene(0, "Empty", [] {});
            return setupWorks;
        };
        // An empty text means that the content accepts the options; anything else is the reason
        // for refusing them.
        game.applyOptions = [optionError](const AppOptions&) { return optionError; };
        return game;
    }

    std::string Data() const { return (dir / "data").string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    // A missing or empty log gives an empty string, so the search for the closing line fails
    // instead of passing by accident.
    std::string LastLogLine() const {
        std::ifstream log(dir / "data" / "vexfold.log");
        std::string line, last;
        while (std::getline(log, line)) last = line;
        return last;
    }

    fs::path dir;
};

TEST_F(ApplicationRunTest, EveryWayOutClosesTheLogAndReleasesTheStore) {
    // "press" is no touch phase the script reader knows, so this script is refused while it is
    // being read.
    const std::string badScript = Write("bad.json", R"([{"t": 1, "touch": "press"}])");
    // The status tells the ways out apart: 0 for a finished run, 1 for a failed setup, 2 for a
    // script or option that was refused. setupRan is true for the refused map because the content
    // judges its options after setup, while a broken script stops the run before it.
    struct Case {
        const char* name;
        GameDefinition game;
        std::vector<std::string> args;
        int status;
        bool setupRan;
    };
    for (const Case& c : std::vector<Case>{
             {"a run to its end", Game(true), {"--headless", "--frames", "3"}, 0, true},
             {"a broken script", Game(true), {"--headless", "--script", badScript}, 2, false},
             {"a failed setup", Game(false), {"--headless", "--frames", "3"}, 1, true},
             {"an option the content refuses", Game(true, "--map 99 is not in the catalogue"), {"--headless"}, 2, true},
         }) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh store: the first one leaves "setups" at 1, which would otherwise
        // still be there when the broken script expects 0.
        fs::remove_all(dir / "data");
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", Data()});
        EXPECT_EQ(Application::Run(args, c.game), c.status);
        EXPECT_NE(LastLogLine().find("Vexfold stopped"), std::string::npos) << LastLogLine();
        // A store still held by the run would make this one fall back to memory.
        SettingsStore store = SettingsStore::Open((dir / "data" / "settings.db").string());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("setups", 0), c.setupRan ? 1 : 0);
    }
}

// Counts its frames in the settings and asks the game to quit in its third.
struct QuitsInTheThirdFrame : Component {
    void Update() override {
        // The count lives in the settings and not in the component, so the test can read it after
        // the run has destroyed its objects. A missing count reads as 0, so the first frame stores
        // 1, and the third stores its 3 before it asks to quit.
        const int frames = PlayerPrefs::GetInt("frames", 0) + 1;
        PlayerPrefs::SetInt("frames", frames);
        if (frames == 3) Application::Quit();
    }
};

TEST_F(ApplicationRunTest, AQuitTheGameAsksForEndsTheRunAfterThatFrameLikeEveryWayOut) {
    GameDefinition game;
    game.setup = [](Runtime& rt, const AppOptions&, const DataPaths&) {
        rt.scenes().RegisterScene(0, "Quits", [] { GameObject::Create("q")->AddComponent<QuitsInTheThirdFrame>(); });
        return true;
    };
    // A quit asked for before the run belongs to no run: this one still plays its frames.
    Application::Quit();
    // Two frames stay below the third, so the component itself does not quit here. Had the early
    // request been kept, the run could have stopped short of a count of 2.
    EXPECT_EQ(Application::Run({"--headless", "--frames", "2", "--data-dir", Data()}, game), 0);
    {
        // The inner block closes this store before the next run opens the same file. Without
        // DeleteAll that run would go on from 2 and reach 3 in its first frame, so a final 3 would
        // no longer prove that three frames were played.
        SettingsStore store = SettingsStore::Open((dir / "data" / "settings.db").string());
        EXPECT_EQ(store.GetInt("frames", 0), 2);
        store.DeleteAll();
    }
    // The limit of 500 lies far beyond the third frame, so a count of 3 comes from the quit and
    // not from running out of frames.
    EXPECT_EQ(Application::Run({"--headless", "--frames", "500", "--data-dir", Data()}, game), 0);
    EXPECT_NE(LastLogLine().find("Vexfold stopped"), std::string::npos) << LastLogLine();
    SettingsStore store = SettingsStore::Open((dir / "data" / "settings.db").string());
    EXPECT_TRUE(store.IsPersistent()) << "the store was released";
    EXPECT_EQ(store.GetInt("frames", 0), 3) << "the run ended after the frame that asked";
}

TEST_F(ApplicationRunTest, AScreenshotAtTheEndOfTheScriptIsWritten) {
    struct Case {
        const char* name;
        const char* events; // %s is the picture's path
    };
    for (Case c : {Case{"the last event", R"([{"frame": 2, "screenshot": "%s"}])"},
                   Case{"with a quit in the same frame", R"([{"frame": 2, "screenshot": "%s"}, {"frame": 2, "quit": true}])"}}) {
        SCOPED_TRACE(c.name);
        const fs::path shot = dir / "last.png";
        // Both cases write to the same path, so a picture left by the first would let the second
        // pass without writing one.
        fs::remove(shot);
        std::string events = c.events;
        events.replace(events.find("%s"), 2, shot.string());
        const std::string script = Write("shot.json", events);
        // No --frames or --seconds limits this run: in the first case it has to end by itself once
        // the script is through, and in both the picture must be on disk by the time Run returns.
        EXPECT_EQ(Application::Run({"--headless", "--script", script, "--data-dir", Data()}, Game(true)), 0);
        EXPECT_TRUE(fs::exists(shot));
    }
}

} // namespace
} // namespace vf
