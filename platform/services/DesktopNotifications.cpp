/*
 * Keeps a set of systemd user timers in step with the reminder schedule, so that systemd can start
 * the command for a reminder while the game is closed. The public calls change the schedule file
 * under the mutex and mark it dirty; a worker thread takes a copy, compares it with the units it
 * knows to be installed and applies the difference. The systemctl calls run without the mutex, so
 * callers do not wait for them. After construction only the worker touches the record of installed
 * units.
 */
#include "platform/services/DesktopNotifications.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/core/Log.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTimerSuffix = ".timer";
constexpr const char* kServiceSuffix = ".service";

std::string UnitName(int id) { return DesktopNotifications::kUnitPrefix + std::to_string(id); }

// One word of an ExecStart line: systemd expands % and $ itself, and splits on blanks unless the
// word is quoted.
std::string SystemdWord(const std::string& word) {
    std::string escaped;
    // An empty word needs quotes or it would disappear from the line. As an example of the whole,
    // 50% off becomes "50%% off", quoted for its blank and with the percent sign doubled.
    bool quote = word.empty();
    for (char c : word) {
        switch (c) {
        case '%': escaped += "%%"; break;
        case '$': escaped += "$$"; break;
        case '\\': escaped += "\\\\"; quote = true; break;
        case '"': escaped += "\\\""; quote = true; break;
        case '\n': escaped += "\\n"; quote = true; break;
        default:
            // Unquoted, a blank would split the word, a single quote would open a quoted part and
            // a semicolon standing alone would begin another command.
            if (c == ' ' || c == '\t' || c == '\'' || c == ';') quote = true;
            escaped += c;
        }
    }
    return quote ? "\"" + escaped + "\"" : escaped;
}

// A file that cannot be read gives an empty text. A timer whose service file is gone therefore
// differs from what is wanted and is written again.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    // Buffered text may fail only when it reaches the disk, so it is flushed before the stream's
    // state is taken as the result.
    out.flush();
    return static_cast<bool>(out);
}

std::string Joined(const std::vector<std::string>& argv) {
    std::string text;
    for (const std::string& arg : argv) text += (text.empty() ? "" : " ") + arg;
    return text;
}

} // namespace

DesktopNotifications::DesktopNotifications(DesktopNotificationsSetup setup)
    : setup_(std::move(setup)), file_(setup_.scheduleFile) {
    // Runs before the worker starts, so it needs no lock, and the worker's first pass already
    // finds the units left from before.
    FindInstalled();
    // The units left by the last run are brought in line with the schedule file once.
    dirty_ = true;
    worker_ = std::thread([this] { Work(); });
}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot test the flag, miss the wake-up and then sleep
        // on while join waits.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void DesktopNotifications::Schedule(const ScheduledNotification& scheduled) {
    std::lock_guard lock(mutex_);
    file_.Schedule(scheduled);
    Changed();
}

void DesktopNotifications::Cancel(int id) {
    std::lock_guard lock(mutex_);
    file_.Cancel(id);
    Changed();
}

void DesktopNotifications::CancelAll() {
    std::lock_guard lock(mutex_);
    file_.CancelAll();
    Changed();
}

// Callers hold mutex_, which makes the change to the file and the dirty mark one step for the
// worker.
void DesktopNotifications::Changed() {
    dirty_ = true;
    wake_.notify_all();
}

// Waits until no change is pending or being applied. That does not mean it worked: failures are
// only logged.
void DesktopNotifications::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !dirty_ && !busy_; });
}

NotificationSchedule::Entries DesktopNotifications::Entries() const {
    std::lock_guard lock(mutex_);
    return file_.Entries();
}

void DesktopNotifications::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return dirty_ || stopping_; });
        // Stopping counts only when nothing is pending, so a reminder scheduled or cancelled just
        // before the destructor is still applied.
        if (!dirty_) return;
        // Cleared in the same locked stretch that copies the entries. A change made while Apply
        // runs sets it again and brings another pass, and several such changes share that one
        // pass.
        dirty_ = false;
        busy_ = true;
        NotificationSchedule::Entries wanted = file_.Entries();
        lock.unlock();
        Apply(wanted);
        lock.lock();
        busy_ = false;
        if (!dirty_) idle_.notify_all();
    }
}

void DesktopNotifications::Apply(const NotificationSchedule::Entries& wanted) {
    if (unavailable_) return;
    std::map<std::string, Units> units;
    for (const auto& [id, scheduled] : wanted) {
        std::vector<std::string> command = setup_.command;
        // The same command serves all reminders; the identifier added at its end tells the started
        // program which one is due.
        command.insert(command.end(), {"--id", std::to_string(id)});
        units[UnitName(id) + kTimerSuffix] = {ServiceUnit(id, command), TimerUnit(scheduled)};
    }
    // A changed reminder lands in both lists. With 1 and 2 installed, and 2 at a new time and 3
    // wanted, gone holds 1 and 2 and added holds 2 and 3, so 2 is taken down and then set up
    // again.
    std::vector<std::string> gone, added;
    for (const auto& [timer, installed] : installed_) {
        auto it = units.find(timer);
        if (it == units.end() || !(it->second == installed)) gone.push_back(timer);
    }
    for (const auto& [timer, wantedUnits] : units) {
        auto it = installed_.find(timer);
        if (it == installed_.end() || !(it->second == wantedUnits)) added.push_back(timer);
    }
    // The manager is asked last, so a pass with nothing to change runs no command.
    if ((gone.empty() && added.empty()) || !ManagerAnswers()) return;

    if (!gone.empty()) {
        // Disabled while the unit files still exist, because systemctl finds the units through
        // them; --now also stops the running timers.
        std::vector<std::string> argv = {"systemctl", "--user", "disable", "--now"};
        argv.insert(argv.end(), gone.begin(), gone.end());
        Run(argv, "the reminders' old timers are not all stopped");
        std::error_code ignored;
        for (const std::string& timer : gone) {
            // Cuts the six characters of ".timer" to get the name that the timer and its service
            // share.
            const std::string unit = timer.substr(0, timer.size() - std::char_traits<char>::length(kTimerSuffix));
            fs::remove(PathOf(timer), ignored);
            fs::remove(PathOf(unit + kServiceSuffix), ignored);
            installed_.erase(timer);
        }
        // Enabling reloads systemd's view of the units; without new ones it is asked to forget the old.
        if (added.empty()) Run({"systemctl", "--user", "daemon-reload"}, "systemd still lists the removed timers");
    }
    if (added.empty()) return;

    std::error_code error;
    // The error is not looked at here: without the directory the writes below fail, and each
    // reminder gets its own warning.
    fs::create_directories(setup_.unitDirectory, error);
    std::vector<std::string> argv = {"systemctl", "--user", "enable", "--now"};
    for (const std::string& timer : added) {
        const Units& wantedUnits = units.at(timer);
        const std::string unit = timer.substr(0, timer.size() - std::char_traits<char>::length(kTimerSuffix));
        if (!WriteText(PathOf(unit + kServiceSuffix), wantedUnits.service) ||
            !WriteText(PathOf(timer), wantedUnits.timer)) {
            Log::Warning("Notifications: the units of " + unit + " cannot be written in " + setup_.unitDirectory +
                         "; that reminder is not shown while the game is closed");
            // The unit is left out of installed_, so the next pass counts it as missing and tries
            // again.
            continue;
        }
        installed_[timer] = wantedUnits;
        argv.push_back(timer);
    }
    // The command itself is four words, so more than four means that at least one timer was
    // written.
    if (argv.size() > 4) Run(argv, "not every reminder has its timer running");
}

// Asks once and keeps the answer. After a failure Apply returns at once for the rest of this
// object's life, so the warning appears a single time.
bool DesktopNotifications::ManagerAnswers() {
    if (probed_) return !unavailable_;
    probed_ = true;
    CommandOutcome outcome = setup_.run({"systemctl", "--user", "show-environment"});
    if (outcome.status == 0) return true;
    unavailable_ = true;
    Log::Warning("Notifications: no systemd user manager answers (systemctl --user: " +
                 (outcome.errors.empty() ? "exit status " + std::to_string(outcome.status) : outcome.errors) +
                 "), so reminders are not shown while the game is closed; they stay planned in " +
                 setup_.scheduleFile);
    return false;
}

// A failure is logged, not raised. The program's own error text is preferred, with the exit status
// standing in when it wrote none.
bool DesktopNotifications::Run(const std::vector<std::string>& argv, const char* what) {
    CommandOutcome outcome = setup_.run(argv);
    if (outcome.status == 0) return true;
    Log::Warning(std::string("Notifications: ") + what + ": " + Joined(argv) + " failed (" +
                 (outcome.errors.empty() ? "exit status " + std::to_string(outcome.status) : outcome.errors) + ")");
    return false;
}

std::string DesktopNotifications::PathOf(const std::string& unitName) const {
    return (fs::path(setup_.unitDirectory) / unitName).string();
}

// Reads the contents as well as the names, so reminders unchanged since the last run compare equal
// and are left alone. A directory that cannot be opened counts as holding no units.
void DesktopNotifications::FindInstalled() {
    std::error_code error;
    fs::directory_iterator it(setup_.unitDirectory, error);
    if (error) return;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 tests only the start of the name. Units without our prefix are
        // skipped and so are never disabled or removed.
        if (name.rfind(kUnitPrefix, 0) != 0 || entry.path().extension() != kTimerSuffix) continue;
        const std::string unit = entry.path().stem().string();
        installed_[name] = {ReadText(PathOf(unit + kServiceSuffix)), ReadText(entry.path())};
    }
}

// A non-empty address is accepted without trying it. Otherwise the usual place is checked, where
// "bus" has to be a socket and not just any file.
bool DesktopNotifications::HasSessionBus(const char* busAddress, const char* runtimeDir) {
    if (busAddress && *busAddress) return true;
    if (!runtimeDir || !*runtimeDir) return false;
    struct stat info {};
    return ::stat((std::string(runtimeDir) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Relative paths are passed over, so the result does not depend on the working directory. With no
// configuration path and a home of /home/user it is /home/user/.config/systemd/user; with neither
// usable it is empty.
std::string DesktopNotifications::UnitDirectory(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && *xdgConfigHome == '/') return (fs::path(xdgConfigHome) / "systemd" / "user").string();
    if (home && *home == '/') return (fs::path(home) / ".config" / "systemd" / "user").string();
    return "";
}

// Apply compares this text with the installed file, so any change to the wording makes the
// existing units differ and be replaced at the next start. The same holds for TimerUnit.
std::string DesktopNotifications::ServiceUnit(int id, const std::vector<std::string>& command) {
    std::string exec;
    for (const std::string& word : command) exec += (exec.empty() ? "" : " ") + SystemdWord(word);
    return "# Written by Vexfold, which replaces its reminders at every start.\n"
           "[Unit]\n"
           "Description=Vexfold reminder " +
           std::to_string(id) +
           "\n\n"
           "[Service]\n"
           "Type=oneshot\n"
           "ExecStart=" +
           exec + "\n";
}

std::string DesktopNotifications::TimerUnit(const ScheduledNotification& scheduled) {
    const int id = scheduled.notification.id;
    const std::time_t seconds = NotificationClock::to_time_t(scheduled.fireAt);
    std::tm utc{};
    // The time is written in UTC, so a later change of the desktop's time zone does not move the
    // reminder: 1700000000 becomes "2023-11-14 22:13:20 UTC". A full date matches once, so the
    // timer does not repeat.
    gmtime_r(&seconds, &utc);
    char when[40];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
    // The [Install] section is what "systemctl enable" acts on; through timers.target the timer is
    // started again with the user's next session.
    return "# Written by Vexfold, which replaces its reminders at every start.\n"
           "[Unit]\n"
           "Description=Vexfold reminder " +
           std::to_string(id) +
           "\n\n"
           "[Timer]\n"
           "OnCalendar=" +
           when +
           "\n"
           "Unit=" +
           UnitName(id) + kServiceSuffix +
           "\n\n"
           "[Install]\n"
           "WantedBy=timers.target\n";
}

} // namespace vf
