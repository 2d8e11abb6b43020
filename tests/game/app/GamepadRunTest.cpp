// The whole gamepad path in a real window: under a virtual X server an input script's pad is an SDL
// virtual gamepad, so its presses come back as SDL gamepad events, as a real pad's would. Skipped
// where no virtual X server can be started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RunGame.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

TEST(GamepadRunTest, AScriptedPadMovesTheFocusAndPressesContinueInAWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vexfold-pad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "pad.json") << R"({"events": [
        {"t": 2.0, "pad": 1, "button": "down"},
        {"t": 2.3, "pad": 1, "button": "a"},
        {"t": 5.0, "dump": ["Screen"], "label": "after"},
        {"t": 5.1, "quit": true}
    ]})";
    std::string out, errors;
    const std::string args = "--script " + (dir / "pad.json").string() + " --data-dir " + (dir / "data").string();
    // The first press only shows the focus ring; A then presses the home screen's Continue. In a
    // sanitizer build the leak check is off for this one windowed run: the windowing library loads
    // the system's GL driver and D-Bus, which keep allocations to the end and are unloaded before
    // the checker looks, so their leaks cannot be told from the game's (the headless runs check
    // the game's own).
    // No session bus and a unit folder of its own: a windowed run would otherwise hand its reminders
    // to the real desktop's timers.
    const std::string desktop = "DBUS_SESSION_BUS_ADDRESS= XDG_RUNTIME_DIR='" + dir.string() + "' XDG_CONFIG_HOME='" +
                                (dir / "config").string() + "' ";
    int status = vf::e2e::RunGame(args, &out, &errors, "",
                                  desktop + "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a");
    fs::remove_all(dir);
    ASSERT_EQ(status, 0) << errors;
    EXPECT_NE(errors.find("Gamepad connected: Script pad 1"), std::string::npos) << errors;
    EXPECT_NE(out.find("\"scene\":1"), std::string::npos) << "Continue took the game on to the selection screen: " << out;
}

} // namespace
} // namespace vf
