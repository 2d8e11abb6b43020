// The real program: a setting changed in the settings dialog by a tap is in the settings file at
// once, so it is still there when the game is killed (kill -9) right after and started again.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunGame.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/TempDirectory.h"

extern char** environ;

namespace vf {
namespace {

// Starts the game with its standard output on a pipe and its log dropped.
class RunningGame {
public:
    explicit RunningGame(std::vector<std::string> args) {
        args.insert(args.begin(), VEXFOLD_EXE);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, VEXFOLD_EXE, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        out_ = out[0];
    }
    ~RunningGame() {
        if (pid_ > 0) Kill();
        if (out_ >= 0) close(out_);
    }

    // Reads the standard output until a line contains `text`; false when the game ended first.
    bool WaitFor(const std::string& text) {
        std::string seen;
        char buffer[4096];
        for (ssize_t n; (n = read(out_, buffer, sizeof buffer)) > 0;) {
            seen.append(buffer, static_cast<size_t>(n));
            if (seen.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // kill -9: no frame, no save, no closing line; true when the game was still running.
    bool Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

TEST(SettingsSurviveKillTest, ASettingTappedOffIsStillOffAfterAKillAndARestart) {
    test::TempDirectory tmp;
    const std::string home = tmp / "home";
    // From the practice fight to the home screen, into the settings: sound and outline off.
    const std::string change = tmp.Write("change.json", R"([
        {"t": 0.3, "tap": "BackButton"},
        {"t": 2.6, "tap": "settingButton"},
        {"t": 3.2, "tap": "musicButton"},
        {"t": 3.5, "tap": "characterOutlineButton"},
        {"t": 3.9, "dump": ["SettingDialog"], "label": "changed"}])");
    {
        // Paced to the clock and long, so it is surely still running when killed.
        RunningGame game({"--headless", "--realtime", "--practice", "--seconds", "300", "--script", change,
                          "--data-dir", home});
        ASSERT_TRUE(game.WaitFor("\"dump\":\"changed\""));
        ASSERT_TRUE(game.Kill());
    }

    // Started again, the game reads the settings the killed one saved.
    const std::string look = tmp.Write("look.json", R"([
        {"t": 0.3, "tap": "BackButton"},
        {"t": 2.6, "tap": "settingButton"},
        {"t": 3.2, "dump": ["SettingDialog"]}])");
    std::string errors;
    ASSERT_EQ(e2e::RunGame("--headless --practice --script " + look + " --data-dir " + home, nullptr, &errors), 0)
        << errors;
    EXPECT_NE(errors.find("SettingDialogOpen"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Log: false"), std::string::npos) << "the dialog found sound off: " << errors;

    // Only the second run had its orderly end: the first never got to save at its exit.
    std::ifstream logFile(home + "/vexfold.log");
    const std::string log{std::istreambuf_iterator<char>(logFile), std::istreambuf_iterator<char>()};
    size_t stops = 0;
    for (size_t at = log.find("Vexfold stopped"); at != std::string::npos; at = log.find("Vexfold stopped", at + 1))
        ++stops;
    EXPECT_EQ(stops, 1u) << log;

    SettingsStore store = SettingsStore::Open(home + "/settings.db");
    EXPECT_EQ(store.GetInt("SOUND", -1), 0);
    EXPECT_EQ(store.GetInt("OUTLINE", -1), 0);
    EXPECT_EQ(store.GetInt("SHOW_HELATH_BAR", -1), -1) << "untouched settings are not written";
}

} // namespace
} // namespace vf
