/*
 * Runs the real program without a window and judges it from outside: by its exit status, the dump
 * lines it prints, its error output, and the files it leaves. Most tests write a small JSON script
 * of timed events into their own directory, hand it to RunGame along with a data directory below
 * it, and search the output for fragments of the dumped state. The runs cover pictures, repeatable
 * matches, the opening screen, damaged settings, a refused script and a practice skill.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunGame.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

using vf::e2e::RunGame;

// Each test gets its own empty directory for scripts and pictures; the game's data goes into
// subdirectories of it, which the game may have to create itself.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vexfold-run-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(HeadlessRunTest, ScreenshotShowsTheScreenAfterThreeSecondsAtTheSizeAskedFor) {
    struct Case {
        std::string size;
        // The empty size passes no option and so pins the default of 1280 by 720; the square one
        // shows that the picture is not held to 16:9.
        int width, height;
    } cases[] = {{"", 1280, 720}, {" --width 1920 --height 1080", 1920, 1080}, {" --width 640 --height 640", 640, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Each run writes to the same path. As the three sizes all differ, a picture left over
        // from the run before would fail the size checks.
        fs::path shot = dir / "out.png";
        ASSERT_EQ(RunGame("--headless --seconds 3 --screenshot " + shot.string() + c.size + " --data-dir " +
                          (dir / "data").string()),
                  0);
        SDL_Surface* image = IMG_Load(shot.string().c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, c.width);
        EXPECT_EQ(image->h, c.height);
        SDL_FreeSurface(image);
    }
    EXPECT_TRUE(fs::exists(dir / "data" / "vexfold.log"));
    EXPECT_TRUE(fs::exists(dir / "data" / "settings.db"));
}

TEST_F(HeadlessRunTest, AskedForAMatchItOpensOnOneThatTheSeedRepeats) {
    fs::path script = dir / "run.json";
    // There is no quit event and no frame limit, so the run has to end by itself after the last
    // event.
    std::ofstream(script) << R"({"events": [
        {"t": 0.3, "dump": ["LoadingScreen", "Perso", "Perso 2"], "label": "start"},
        {"t": 6.0, "dump": ["Perso/Corps1", "Perso 2/Corps1"], "label": "fight"}
    ]})";
    // Both runs with seed 7 share the directory data7, so the second starts with the files the
    // first left behind and must still print the same text.
    auto run = [&](int seed) {
        std::string out;
        std::string args = "--headless --mode single --seed " + std::to_string(seed) + " --script " + script.string() +
                           " --data-dir " + (dir / ("data" + std::to_string(seed))).string();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // be used in a lambda that returns a string.
        EXPECT_EQ(RunGame(args, &out), 0);
        return out;
    };
    const std::string a = run(7), b = run(7), other = run(8);
    EXPECT_EQ(a, b);
    // Each dump is one line, printed in script order: the first is from 0.3 s, the second from 6
    // s.
    std::istringstream lines(a);
    std::string start, fight;
    std::getline(lines, start);
    std::getline(lines, fight);
    EXPECT_NE(start.find("\"scene\":3"), std::string::npos) << start;
    EXPECT_NE(start.find("\"Perso\":{\"found\":true,\"active\":true"), std::string::npos) << start;
    EXPECT_NE(start.find("\"Perso 2\":{\"found\":true,\"active\":true"), std::string::npos) << start;
    // By six seconds the computer has moved the fighters, and another seed moves them elsewhere.
    EXPECT_NE(fight.find("\"vel\""), std::string::npos) << fight;
    // Compares the whole output, so one differing value in either dump is enough.
    EXPECT_NE(a, other);
}

TEST_F(HeadlessRunTest, WithNoMatchAskedForItOpensOnTheSplashThenTheHomeScreen) {
    fs::path script = dir / "run.json";
    // The two times lie on either side of the splash's end at 1.5 s.
    std::ofstream(script) << R"({"events": [
        {"t": 0.5, "dump": ["Splash", "Init"], "label": "splash"},
        {"t": 2.0, "dump": ["Splash", "Init"], "label": "home"}
    ]})";
    std::string out;
    ASSERT_EQ(RunGame("--headless --script " + script.string() + " --data-dir " + (dir / "data").string(), &out), 0);
    std::istringstream lines(out);
    std::string splash, home;
    std::getline(lines, splash);
    std::getline(lines, home);
    EXPECT_NE(splash.find("\"scene\":0"), std::string::npos) << splash;
    EXPECT_NE(splash.find("\"Splash\":{\"found\":true,\"active\":true"), std::string::npos) << splash;
    EXPECT_NE(splash.find("\"Init\":{\"found\":true"), std::string::npos) << "the services start at launch: " << splash;
    // The scene number is still 0: the splash is an object that goes inactive within the home
    // scene, not a scene of its own.
    EXPECT_NE(home.find("\"scene\":0"), std::string::npos) << home;
    EXPECT_NE(home.find("\"Splash\":{\"found\":true,\"active\":false"), std::string::npos)
        << "the card is gone after its 1.5 s: " << home;
}

TEST_F(HeadlessRunTest, CorruptSettingsAreMovedAsideAndTheGameStarts) {
    fs::create_directories(dir / "data");
    // Must be written before the run, so that the game finds an existing file it cannot read as a
    // database instead of making a new one.
    std::ofstream(dir / "data" / "settings.db") << "this is not a database at all, just some bytes";
    ASSERT_EQ(RunGame("--headless --frames 5 --data-dir " + (dir / "data").string()), 0);
    bool movedAside = false;
    // Only the start of the new name is fixed, so the directory is searched; rfind from position 0
    // matches at the beginning of the name alone.
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) movedAside = true;
    EXPECT_TRUE(movedAside);
    std::ifstream log(dir / "data" / "vexfold.log");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("moved it to"), std::string::npos);
    EXPECT_NE(text.find("the game starts from default settings"), std::string::npos);
}

TEST_F(HeadlessRunTest, ABrokenScriptIsRefusedWithStatusTwoAndTheLogClosed) {
    // The event is valid JSON with a bad value for touch, so the refusal has to name the file, the
    // event's index and the field, here events[0].touch.
    std::ofstream(dir / "bad.json") << R"([{"t": 1, "touch": "press"}])";
    std::string errors;
    EXPECT_EQ(RunGame("--headless --script " + (dir / "bad.json").string() + " --data-dir " + (dir / "data").string(),
                      nullptr, &errors),
              2);
    EXPECT_NE(errors.find("bad.json: events[0].touch"), std::string::npos) << errors;
    std::ifstream log(dir / "data" / "vexfold.log");
    // Ends up holding the log's final line, which shows that the game shut down in order even
    // though it refused to run.
    std::string line, last;
    while (std::getline(log, line)) last = line;
    EXPECT_NE(last.find("Vexfold stopped"), std::string::npos) << last;
}

// Nothing follows the screenshot in the script, so the run must not end before the picture is on
// disk.
TEST_F(HeadlessRunTest, AScreenshotAsTheLastScriptEventIsWritten) {
    fs::path shot = dir / "last.png";
    std::ofstream(dir / "shot.json") << R"([{"t": 0.5, "screenshot": ")" + shot.string() + R"("}])";
    ASSERT_EQ(RunGame("--headless --script " + (dir / "shot.json").string() + " --data-dir " + (dir / "data").string()), 0);
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1280);
    SDL_FreeSurface(image);
}

// Practice has no ready beat: the chosen weapon's skill works from the start. A push and release
// of the stick after the warm-up fires the sword's thrust, its flame showing.
TEST_F(HeadlessRunTest, APracticeWeaponFiresItsSkillOnARelease) {
    // The stick is held fully to the right for half a second and let go at 3.5 s; the dump comes
    // 0.1 s later, while the flame should still be active.
    std::ofstream(dir / "skill.json") << R"({"events": [
        {"t": 3.0, "stick": "left", "x": 1, "y": 0},
        {"t": 3.5, "stick": "left", "x": 0, "y": 0},
        {"t": 3.6, "dump": ["Perso/WeaponHolder/sword/Gaz"], "label": "thrust"}
    ]})";
    std::string out;
    ASSERT_EQ(RunGame("--headless --practice --weapon 1 --map 5 --script " + (dir / "skill.json").string() +
                          " --data-dir " + (dir / "data").string(),
                      &out),
              0);
    EXPECT_NE(out.find("\"Perso/WeaponHolder/sword/Gaz\":{\"found\":true,\"active\":true"), std::string::npos) << out;
}

} // namespace
} // namespace vf
