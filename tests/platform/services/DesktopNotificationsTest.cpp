/*
 * Checks how reminders become systemd user timers, without talking to a real user manager. A test
 * starts the back end on temporary directories, schedules or cancels reminders and calls WaitIdle,
 * because a worker thread writes the unit files and issues the commands. It then compares the unit
 * files, the saved schedule and the commands that the recording runner collected. Starting the
 * back end again on the same directories plays a new run of the game. The last two tests need no
 * back end object and call its static helpers directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/NotificationSchedule.h"
#include "platform/store/TempDirectory.h"
#include "support/TimeZone.h"

namespace vf {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using Argv = std::vector<std::string>;

// Stands in for systemctl: keeps every command it is given and answers with the status set for
// its verb (0 unless told otherwise). Called on the back end's worker thread.
class RecordingRunner {
public:
    // The returned function keeps a pointer to this object, so the recorder must outlive the back
    // end. In the fixture it does: the back end is a local of the test body, and the recorder a
    // member.
    CommandRunner Runner() {
        return [this](const Argv& argv) {
            std::lock_guard lock(mutex_);
            calls_.push_back(argv);
            CommandOutcome outcome;
            // The verb is the third word, as in "systemctl --user enable". The size check keeps a
            // shorter command from being read past its end.
            outcome.status = argv.size() > 2 && argv[2] == failingVerb_ ? 1 : 0;
            if (outcome.status != 0) outcome.errors = "Failed to connect to bus: No medium found";
            return outcome;
        };
    }
    void FailVerb(const std::string& verb) {
        // The lock is needed because the worker may be comparing the verb at this moment.
        std::lock_guard lock(mutex_);
        failingVerb_ = verb;
    }
    // The commands so far, and forgets them.
    std::vector<Argv> Take() {
        std::lock_guard lock(mutex_);
        // Reading and emptying happen under one lock, so a command arriving meanwhile is neither
        // lost nor reported twice. After WaitIdle, a call whose result is ignored marks the start
        // of a new stretch of commands.
        return std::exchange(calls_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Argv> calls_;
    std::string failingVerb_;
};

std::string ReadText(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing unit file appears as a
    // failed comparison and not as an exception.
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The back end logs from its worker thread, which a capture of the test's thread does not see: the
// log file gets every thread's lines.
class LogFile {
public:
    explicit LogFile(std::string path) : path_(std::move(path)) { Log::OpenFile(path_); }
    ~LogFile() { Log::CloseFile(); }
    // A copy would close the log a second time, and while the first object is still counting on
    // it.
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    int Count(const std::string& text) const {
        const std::string all = ReadText(path_);
        int count = 0;
        // The search moves on by the length of the text, so matches do not overlap and the text
        // must not be empty.
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++count;
        return count;
    }

private:
    std::string path_;
};

const NotificationClock::time_point kNoon = NotificationClock::from_time_t(1736596800); // 2025-01-11 12:00 UTC

// Keeps the delay and the moment in step: 90 minutes give a delay of 5400 seconds and a time of
// 13:30 UTC. The moments are fixed and do not depend on when the test runs.
ScheduledNotification Reminder(int id, int minutesAfterNoon) {
    ScheduledNotification s;
    s.notification.id = id;
    s.notification.delaySeconds = minutesAfterNoon * 60;
    s.notification.title = "Vexfold";
    s.notification.message = "Its training time.";
    s.fireAt = kNoon + std::chrono::minutes(minutesAfterNoon);
    return s;
}

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // Can be called repeatedly in one test; every back end it makes shares the same unit
    // directory, schedule file and recorder. The program path contains a space on purpose, so the
    // quoting is exercised too.
    std::unique_ptr<DesktopNotifications> Start() {
        // Only the schedule's folder is prepared here. The unit directory is left out, so the back
        // end has to make it when it first writes a timer.
        fs::create_directories(tmp / "data");
        return std::make_unique<DesktopNotifications>(DesktopNotificationsSetup{
            units, tmp / "data/notifications.json", {"/opt/vex fold/vexfold", "notify", "--data-dir", "/home/p/data"},
            runner.Runner()});
    }
    std::set<std::string> UnitFiles() const {
        std::set<std::string> names;
        // With the error code, a unit directory that does not exist gives an empty set instead of
        // an exception. Tests that expect no units rely on this.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(units, error)) names.insert(entry.path().filename().string());
        return names;
    }

    // Timers are written in UTC whatever the local zone.
    test::TimeZone zone{"America/New_York"};
    test::TempDirectory tmp;
    // Built from tmp, so it has to be declared after it.
    const std::string units = tmp / "config/systemd/user";
    RecordingRunner runner;
};

// The question put to the user manager before other commands; its verb is what a test makes fail
// to act as a machine without one.
const Argv kProbe = {"systemctl", "--user", "show-environment"};

TEST_F(DesktopNotificationsTest, EachReminderGetsATimerThatRunsTheNotifyCommand) {
    auto desktop = Start();
    desktop->Schedule(Reminder(7, 90));
    desktop->Schedule(Reminder(12, 30));
    // Without this wait the files and commands below would be read while the worker may still be
    // producing them.
    desktop->WaitIdle();

    EXPECT_EQ(UnitFiles(), (std::set<std::string>{"vexfold-reminder-12.service", "vexfold-reminder-12.timer",
                                                  "vexfold-reminder-7.service", "vexfold-reminder-7.timer"}));
    // Only the word with a space is quoted. The reminder's identifier is added at the end of the
    // configured command, which is how the notify run learns which reminder to show.
    EXPECT_EQ(ReadText(fs::path(units) / "vexfold-reminder-7.service"),
              "# Written by Vexfold, which replaces its reminders at every start.\n"
              "[Unit]\n"
              "Description=Vexfold reminder 7\n\n"
              "[Service]\n"
              "Type=oneshot\n"
              "ExecStart=\"/opt/vex fold/vexfold\" notify --data-dir /home/p/data --id 7\n");
    // Noon plus 90 minutes is 13:30 UTC. Written in New York time it would read 08:30.
    EXPECT_EQ(ReadText(fs::path(units) / "vexfold-reminder-7.timer"),
              "# Written by Vexfold, which replaces its reminders at every start.\n"
              "[Unit]\n"
              "Description=Vexfold reminder 7\n\n"
              "[Timer]\n"
              "OnCalendar=2025-01-11 13:30:00 UTC\n"
              "Unit=vexfold-reminder-7.service\n\n"
              "[Install]\n"
              "WantedBy=timers.target\n");
    // The commands may come in one go or in two, as the worker meets the changes.
    std::vector<Argv> calls = runner.Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), kProbe) << "the user manager is asked first whether it answers";
    std::set<std::string> enabled;
    // Starts at 1 to pass over the probe. Each remaining command has four fixed words followed by
    // timer names, and the set gathers those names whether they came in one command or two.
    for (size_t i = 1; i < calls.size(); ++i) {
        ASSERT_GE(calls[i].size(), 5u);
        EXPECT_EQ(Argv(calls[i].begin(), calls[i].begin() + 4), (Argv{"systemctl", "--user", "enable", "--now"}));
        enabled.insert(calls[i].begin() + 4, calls[i].end());
    }
    EXPECT_EQ(enabled, (std::set<std::string>{"vexfold-reminder-12.timer", "vexfold-reminder-7.timer"}));
    // The notify command reads the reminder from the schedule.
    EXPECT_EQ(NotificationSchedule::Read(tmp / "data/notifications.json")->size(), 2u);
}

TEST_F(DesktopNotificationsTest, CancellingStopsAndRemovesTheTimers) {
    auto desktop = Start();
    desktop->Schedule(Reminder(1, 10));
    desktop->Schedule(Reminder(2, 20));
    desktop->Schedule(Reminder(3, 30));
    desktop->WaitIdle();
    // Drops the commands of the set-up, so the next comparison sees those of the cancellation
    // alone.
    runner.Take();

    desktop->Cancel(2);
    desktop->WaitIdle();
    // The order matters to this check: the timer is stopped while its unit file is still known to
    // systemd, and the reload comes after that.
    EXPECT_THAT(runner.Take(), ElementsAre(Argv{"systemctl", "--user", "disable", "--now", "vexfold-reminder-2.timer"},
                                           Argv{"systemctl", "--user", "daemon-reload"}));
    EXPECT_EQ(UnitFiles(), (std::set<std::string>{"vexfold-reminder-1.service", "vexfold-reminder-1.timer",
                                                  "vexfold-reminder-3.service", "vexfold-reminder-3.timer"}));

    // Reminder 2 is already gone, so the two left are stopped together in a single command
    // followed by a single reload.
    desktop->CancelAll();
    desktop->WaitIdle();
    EXPECT_THAT(runner.Take(), ElementsAre(Argv{"systemctl", "--user", "disable", "--now", "vexfold-reminder-1.timer",
                                                "vexfold-reminder-3.timer"},
                                           Argv{"systemctl", "--user", "daemon-reload"}));
    EXPECT_TRUE(UnitFiles().empty());
    EXPECT_TRUE(desktop->Entries().empty());
}

TEST_F(DesktopNotificationsTest, AMovedReminderIsStoppedAndStartedAgainAndAnUnchangedOneLeftAlone) {
    auto desktop = Start();
    desktop->Schedule(Reminder(1, 10));
    desktop->Schedule(Reminder(2, 20));
    desktop->WaitIdle();
    runner.Take();

    desktop->Schedule(Reminder(2, 20)); // the same again: nothing to tell systemd
    desktop->WaitIdle();
    EXPECT_TRUE(runner.Take().empty());

    desktop->Schedule(Reminder(2, 45));
    desktop->WaitIdle();
    // Enabling alone would not do, since a timer already running keeps the time it was started
    // with; hence the stop before the start. Reminder 1 must not appear in either command.
    EXPECT_THAT(runner.Take(), ElementsAre(Argv{"systemctl", "--user", "disable", "--now", "vexfold-reminder-2.timer"},
                                           Argv{"systemctl", "--user", "enable", "--now", "vexfold-reminder-2.timer"}));
    EXPECT_NE(ReadText(fs::path(units) / "vexfold-reminder-2.timer").find("OnCalendar=2025-01-11 12:45:00 UTC"),
              std::string::npos);
}

TEST_F(DesktopNotificationsTest, ANewStartBringsTheLastRunsTimersInLineWithTheSchedule) {
    {
        auto desktop = Start();
        desktop->Schedule(Reminder(1, 10));
        desktop->Schedule(Reminder(2, 20));
    } // the destructor finishes telling systemd
    // Two reminders with a service and a timer each. The files outlast the back end, since the
    // timers have to fire while the game is not running.
    EXPECT_EQ(UnitFiles().size(), 4u);
    runner.Take();

    // The same schedule and units: no command at all, not even the probe.
    {
        auto desktop = Start();
        desktop->WaitIdle();
        EXPECT_TRUE(runner.Take().empty());
    }

    // A timer left by a run whose schedule no longer holds it is stopped and removed; files of other
    // programs are never touched.
    std::ofstream(fs::path(units) / "vexfold-reminder-9.timer") << "[Timer]\nOnCalendar=2020-01-01\n";
    std::ofstream(fs::path(units) / "vexfold-reminder-9.service") << "[Service]\n";
    std::ofstream(fs::path(units) / "backup.timer") << "[Timer]\n";
    auto desktop = Start();
    desktop->WaitIdle();
    // This time there is something to change, so the probe comes first. Reminders 1 and 2 match
    // the schedule and get no command.
    EXPECT_THAT(runner.Take(), ElementsAre(kProbe, Argv{"systemctl", "--user", "disable", "--now", "vexfold-reminder-9.timer"},
                                           Argv{"systemctl", "--user", "daemon-reload"}));
    EXPECT_EQ(UnitFiles(), (std::set<std::string>{"backup.timer", "vexfold-reminder-1.service", "vexfold-reminder-1.timer",
                                                  "vexfold-reminder-2.service", "vexfold-reminder-2.timer"}));
}

TEST_F(DesktopNotificationsTest, WithoutAUserManagerTheRemindersOnlyGoToTheSchedule) {
    // Set before the start, so the first probe already fails.
    runner.FailVerb("show-environment");
    LogFile log(tmp / "log.txt");
    auto desktop = Start();
    desktop->Schedule(Reminder(1, 10));
    desktop->WaitIdle();
    // Scheduled after the first failure was handled, to show that a later change does not bring a
    // second probe or a second log line.
    desktop->Schedule(Reminder(2, 20));
    desktop->WaitIdle();

    EXPECT_THAT(runner.Take(), ElementsAre(kProbe)) << "asked once, then left alone";
    EXPECT_EQ(log.Count("no systemd user manager answers"), 1);
    EXPECT_EQ(log.Count("No medium found"), 1) << "the reason systemctl gave is passed on";
    EXPECT_TRUE(UnitFiles().empty());
    EXPECT_EQ(desktop->Entries().size(), 2u);
    EXPECT_EQ(NotificationSchedule::Read(tmp / "data/notifications.json")->size(), 2u);
}

TEST_F(DesktopNotificationsTest, AFailingCommandIsLoggedWithWhatItMeant) {
    // The probe still succeeds here, so the back end goes on to the enable command and fails
    // there.
    runner.FailVerb("enable");
    LogFile log(tmp / "log.txt");
    auto desktop = Start();
    desktop->Schedule(Reminder(5, 10));
    desktop->WaitIdle();
    // The line joins the consequence, the full command and the error text that the recorder
    // returned.
    EXPECT_EQ(log.Count("not every reminder has its timer running: systemctl --user enable --now "
                        "vexfold-reminder-5.timer failed (Failed to connect to bus: No medium found)"),
              1);
}

// systemd's own offline check of the unit files (it reads only the files named, and starts nothing).
TEST_F(DesktopNotificationsTest, TheUnitsPassSystemdsOwnCheck) {
    // The shell's own lookup decides; a machine without the tool skips the test instead of failing
    // it.
    if (std::system("command -v systemd-analyze >/dev/null 2>&1") != 0) GTEST_SKIP() << "systemd-analyze is not installed";
    // Built by hand because this test needs its own command. The arguments hold a space, a percent
    // sign, a dollar sign, quotes and a backslash, and the program is a real one because the check
    // also looks for the executable.
    auto desktop = std::make_unique<DesktopNotifications>(DesktopNotificationsSetup{
        units, tmp / "data/notifications.json", {"/bin/echo", "a b", "100%", "$HOME", "say \"hi\"", "back\\slash"},
        runner.Runner()});
    desktop->Schedule(Reminder(3, 90));
    desktop->WaitIdle();
    const std::string unit = (fs::path(units) / "vexfold-reminder-3").string();
    const std::string output = tmp / "verify.txt";
    // The tool's output goes to a file so that a failure can show what it complained about.
    const int status = std::system(("systemd-analyze verify '" + unit + ".timer' '" + unit + ".service' >'" + output +
                                    "' 2>&1").c_str());
    EXPECT_EQ(status, 0) << ReadText(output);
}

TEST(DesktopNotificationsUnits, TheCommandLineIsQuotedAsSystemdReadsIt) {
    struct Case {
        std::string word, written;
    };
    // Two kinds of escaping are covered. A percent sign and a dollar sign are doubled, because
    // systemd would otherwise expand them, while a space, quote, backslash or semicolon puts the
    // word in double quotes. An empty word needs quotes as well, or it would vanish from the
    // command line.
    const Case cases[] = {
        {"/usr/bin/vexfold", "/usr/bin/vexfold"},
        {"/home/a b/vexfold", "\"/home/a b/vexfold\""},
        {"/data/100%", "/data/100%%"},
        {"/data/$HOME", "/data/$$HOME"},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"semi;colon", "\"semi;colon\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::string unit = DesktopNotifications::ServiceUnit(3, {c.word, "--id", "3"});
        // The search includes the line breaks and the plain words after it, so the escaped word
        // must match exactly and nothing may follow the identifier.
        EXPECT_NE(unit.find("\nExecStart=" + c.written + " --id 3\n"), std::string::npos) << unit;
    }
}

TEST(DesktopNotificationsUnits, SessionBusAndUnitDirectoryFromTheEnvironment) {
    test::TempDirectory tmp;
    EXPECT_TRUE(DesktopNotifications::HasSessionBus("unix:path=/run/user/1000/bus", nullptr));
    EXPECT_FALSE(DesktopNotifications::HasSessionBus("", nullptr));
    // Asked before the file is written, so the directory is still empty; the next check repeats it
    // with a file of the right name but the wrong kind.
    EXPECT_FALSE(DesktopNotifications::HasSessionBus(nullptr, tmp.Path().c_str())) << "no socket named bus";
    tmp.Write("bus", "");
    EXPECT_FALSE(DesktopNotifications::HasSessionBus(nullptr, tmp.Path().c_str())) << "a plain file is no socket";

    struct Case {
        const char* config;
        const char* home;
        std::string directory;
    };
    // An absolute configuration directory wins. One that is unset or relative gives way to
    // ".config" under the home directory, and when that is not absolute either the result is
    // empty.
    const Case cases[] = {
        {"/x/config", "/home/p", "/x/config/systemd/user"},
        {nullptr, "/home/p", "/home/p/.config/systemd/user"},
        {"relative", "/home/p", "/home/p/.config/systemd/user"},
        {"", "", ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        // A null pointer cannot be appended to a string, so unset values get a name of their own
        // in the trace.
        SCOPED_TRACE(std::string(c.config ? c.config : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DesktopNotifications::UnitDirectory(c.config, c.home), c.directory);
    }
}

} // namespace
} // namespace vf
