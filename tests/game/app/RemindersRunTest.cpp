// The reminders of the real program: which back end a start picks, the desktop timers a windowed
// start writes, and the notify command the timers run. The desktop's programs are stand-ins: a
// systemctl of the test's own comes first in PATH, the session bus named is no bus, and the unit
// folder is a temporary one, so no run reaches the real user's systemd or desktop.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "RunGame.h"
#include "platform/store/TempDirectory.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RemindersRunTest : public ::testing::Test {
protected:
    RemindersRunTest() {
        const std::string systemctl = tmp.Write("bin/systemctl", "#!/bin/sh\necho \"$*\" >> '" + (tmp / "systemctl.log") +
                                                                     "'\nexit 0\n");
        ::chmod(systemctl.c_str(), 0755);
    }

    // The environment of a desktop session, with the stand-ins.
    std::string Desktop() const {
        const char* path = std::getenv("PATH");
        return "env PATH='" + (tmp / "bin") + ":" + (path ? path : "/usr/bin:/bin") + "' DBUS_SESSION_BUS_ADDRESS='unix:path=" +
               (tmp / "no-bus") + "' XDG_CONFIG_HOME='" + (tmp / "config") + "' XDG_RUNTIME_DIR='" + tmp.Path() +
               "' SDL_AUDIODRIVER=dummy";
    }
    std::string Data() const { return " --data-dir '" + (tmp / "data") + "'"; }
    std::string Units() const { return tmp / "config/systemd/user"; }
    nlohmann::json Schedule() const { return nlohmann::json::parse(ReadText(tmp / "data/notifications.json")); }

    test::TempDirectory tmp;
};

TEST_F(RemindersRunTest, AHeadlessStartOnlyWritesTheSchedule) {
    std::string errors;
    ASSERT_EQ(e2e::RunGame("--headless --frames 3" + Data(), nullptr, &errors, "", Desktop()), 0) << errors;
    const nlohmann::json schedule = Schedule();
    ASSERT_FALSE(schedule["notifications"].empty());
    EXPECT_EQ(schedule["notifications"][0]["title"], "Vexfold");
    EXPECT_FALSE(fs::exists(Units())) << "no timers for a headless run";
    EXPECT_FALSE(fs::exists(tmp / "systemctl.log"));

    // The next start the same day keeps that plan.
    ASSERT_EQ(e2e::RunGame("--headless --frames 3" + Data(), nullptr, &errors, "", Desktop()), 0) << errors;
    EXPECT_EQ(Schedule(), schedule);
    EXPECT_NE(errors.find("still the first launch day"), std::string::npos) << errors;
}

TEST_F(RemindersRunTest, AWindowedStartOnADesktopGivesEveryReminderATimer) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    std::string errors;
    // Under the sanitizer the window's bus and graphics libraries keep a few allocations to the end;
    // the game's own code is checked for leaks by the headless runs.
    const std::string window = " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" timeout 60 xvfb-run -a";
    ASSERT_EQ(e2e::RunGame("--seconds 1" + Data(), nullptr, &errors, "", Desktop() + window), 0) << errors;

    const nlohmann::json schedule = Schedule();
    std::set<int> planned;
    for (const nlohmann::json& entry : schedule["notifications"]) planned.insert(entry["id"].get<int>());
    ASSERT_FALSE(planned.empty());
    std::set<int> timers;
    for (const auto& file : fs::directory_iterator(Units())) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() == ".timer") timers.insert(std::stoi(name.substr(std::string("vexfold-reminder-").size())));
    }
    EXPECT_EQ(timers, planned);
    const int first = *planned.begin();
    const std::string service = ReadText(fs::path(Units()) / ("vexfold-reminder-" + std::to_string(first) + ".service"));
    EXPECT_NE(service.find("ExecStart=" + fs::canonical(VEXFOLD_EXE).string() + " notify --data-dir " + (tmp / "data") +
                           " --id " + std::to_string(first) + "\n"),
              std::string::npos)
        << service;
    const std::string commands = ReadText(tmp / "systemctl.log");
    EXPECT_EQ(commands.rfind("--user show-environment\n", 0), 0u) << commands;
    EXPECT_NE(commands.find("--user enable --now vexfold-reminder-" + std::to_string(first) + ".timer"),
              std::string::npos)
        << commands;
}

TEST_F(RemindersRunTest, TheNotifyCommandSaysWhyItShowsNothing) {
    std::string errors;
    ASSERT_EQ(e2e::RunGame("--headless --frames 3" + Data(), nullptr, &errors, "", Desktop()), 0) << errors;
    const int planned = Schedule()["notifications"][0]["id"];
    struct Case {
        std::string args;
        int status;
        std::string said;
    };
    const Case cases[] = {
        {"notify" + Data(), 2, "--id is needed"},
        {"notify --id 99999" + Data(), 1, "no reminder 99999 is planned in " + (tmp / "data/notifications.json")},
        {"notify --id 1 --data-dir '" + (tmp / "empty") + "'", 1, "no reminder 1 is planned"},
        // The bus named in the environment is not there: the desktop's service cannot be reached.
        {"notify --id " + std::to_string(planned) + Data(), 1, "reminder " + std::to_string(planned) + " cannot be shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(e2e::RunGame(c.args, nullptr, &errors, "", Desktop()), c.status) << errors;
        EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
    }
}

// On a private session bus with a stand-in notification service: what the desktop is handed.
TEST_F(RemindersRunTest, TheNotifyCommandHandsTheReminderToTheDesktopsService) {
    if (std::system("command -v dbus-run-session >/dev/null 2>&1") != 0) GTEST_SKIP() << "dbus-run-session is not installed";
    tmp.Write("data/notifications.json", R"({"notifications": [
        {"id": 201, "fireAt": "2025-01-12T12:00:00Z", "delaySeconds": 60, "title": "Vexfold",
         "message": "Its training time. Don't be so lazy, trainee!!", "sound": true, "vibrate": true, "lights": true,
         "ticker": "Ticker", "smallIcon": "star", "smallIconTint": "#ffffff", "largeIcon": "app_icon"},
        {"id": 202, "fireAt": "2025-01-12T19:30:00Z", "delaySeconds": 60, "title": "Vexfold",
         "message": "Quiet one", "sound": false, "vibrate": true, "lights": true,
         "ticker": "Ticker", "smallIcon": "star", "smallIconTint": "#ffffff", "largeIcon": "app_icon"}]})");
    const std::string calls = tmp / "calls.txt";
    const std::string session = tmp.Write(
        "session.sh", "'" + std::string(VEXFOLD_FAKE_NOTIFICATIONS) + "' '" + calls + "' & server=$!\n" +
                          "for i in $(seq 100); do grep -q ready '" + calls + "' 2>/dev/null && break; sleep 0.05; done\n" +
                          "'" + VEXFOLD_EXE + "' notify --id 201" + Data() + " && '" + VEXFOLD_EXE + "' notify --id 202" +
                          Data() + "; status=$?\nkill $server\nexit $status\n");
    std::string output;
    const int status = e2e::detail::Run("timeout 60 dbus-run-session -- sh '" + session + "' 2>&1", &output);
    ASSERT_EQ(status, 0) << output;

    std::ifstream in(calls);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << output;
    EXPECT_EQ(lines[0], "ready");
    // (app name, replaces, icon, summary, body, actions, hints, timeout)
    EXPECT_EQ(lines[1].rfind("('Vexfold', uint32 0, 'app_icon', 'Vexfold', \"Its training time. Don't be so lazy, trainee!!\", "
                             "@as [], {",
                             0),
              0u)
        << lines[1];
    EXPECT_NE(lines[1].find("'sound-name': <'message-new-instant'>"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("'category': <'x-vexfold.reminder'>"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("'Quiet one'"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("'suppress-sound': <true>"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[2].find("sound-name"), std::string::npos) << lines[2];
}

} // namespace
} // namespace vf
