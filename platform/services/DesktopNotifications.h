// The desktop's notification back end: it keeps the schedule file as the file back end does and
// gives every pending reminder a systemd user timer (vexfold-reminder-<id>.timer with its .service,
// in the user's unit directory), so the reminder is shown at its time also while the game is
// closed. The timer runs the notify command with "--id <id>", which reads the reminder from the
// schedule and hands it to the desktop's notification service (DesktopNotifier).
//
// Changes to the schedule are written at once; systemd is told on a worker thread, so planning a
// few dozen reminders never holds up a frame. The worker compares the units the reminders need
// with the ones it has installed (at construction: the ones it finds in the unit directory) and
// runs one `systemctl --user disable --now` for the ones to go, then one `enable --now` for the new
// ones. When no systemd user manager answers it says so in the log once and leaves the units
// alone; the reminders stay in the schedule file.
//
// The directories and the command runner are parameters: tests give temporary ones and a
// recording runner, and never reach the real user's systemd.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/CommandRunner.h"
#include "platform/services/FileNotifications.h"

namespace vf {

struct DesktopNotificationsSetup {
    std::string unitDirectory;        // the user's systemd units, e.g. ~/.config/systemd/user
    std::string scheduleFile;         // the schedule the notify command reads
    std::vector<std::string> command; // what a timer runs, "--id <id>" appended; argv[0] absolute
    CommandRunner run = RunCommand;
};

class DesktopNotifications final : public LocalNotifications::Backend {
public:
    static constexpr const char* kUnitPrefix = "vexfold-reminder-";

    explicit DesktopNotifications(DesktopNotificationsSetup setup);
    // Finishes telling systemd about the last changes.
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void Schedule(const ScheduledNotification& scheduled) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Blocks until systemd has been told about every change so far.
    void WaitIdle();
    NotificationSchedule::Entries Entries() const;

    // Whether a session bus can be reached: an address in DBUS_SESSION_BUS_ADDRESS, else the
    // socket "bus" in XDG_RUNTIME_DIR (where the bus libraries look). Null counts as unset.
    static bool HasSessionBus(const char* busAddress, const char* runtimeDir);
    // $XDG_CONFIG_HOME/systemd/user when that is absolute, else $HOME/.config/systemd/user;
    // empty when neither is usable.
    static std::string UnitDirectory(const char* xdgConfigHome, const char* home);

    // The unit files of one reminder, as written.
    static std::string ServiceUnit(int id, const std::vector<std::string>& command);
    static std::string TimerUnit(const ScheduledNotification& scheduled);

private:
    struct Units {
        std::string service;
        std::string timer;
        bool operator==(const Units&) const = default;
    };

    void Changed();
    void Work();
    void Apply(const NotificationSchedule::Entries& wanted);
    bool ManagerAnswers();
    bool Run(const std::vector<std::string>& argv, const char* what);
    std::string PathOf(const std::string& unitName) const;
    void FindInstalled();

    const DesktopNotificationsSetup setup_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    FileNotifications file_;
    bool dirty_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    // The worker's own: the units systemd has been given, by timer name.
    std::map<std::string, Units> installed_;
    bool probed_ = false;
    bool unavailable_ = false;
    std::thread worker_;
};

} // namespace vf
