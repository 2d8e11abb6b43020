/*
 * Writes analytics events and user properties as lines of JSON to one file shared by the whole
 * process. LogEvent and SetUserProperty build a line and pass it to Append, which drops it while
 * collection is off and otherwise opens the file on first use. The collection switch and the
 * dependency answer are atomics, while the file and its path are guarded by a mutex.
 */
#include "platform/services/AnalyticsService.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace vf {
namespace {

// The event file, shared by every thread; the file stays open between events.
struct EventLog {
    // Held for every access to the fields below, including the write itself, so lines from
    // different threads do not mix.
    std::mutex mutex;
    std::string path;
    std::FILE* file = nullptr;
    bool warned = false; // about the current path: a missing setting or a file that cannot be opened
};

EventLog& Events() {
    static EventLog events;
    return events;
}

std::atomic<bool> g_collectionEnabled{false};
std::atomic<DependencyStatus> g_checkAnswer{DependencyStatus::Available};

// UTC with milliseconds, "2025-01-11T09:30:05.120Z".
std::string WallClockNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm utc{};
    // The re-entrant form is needed because events come from any thread, and gmtime would share
    // one static result among them.
    gmtime_r(&seconds, &utc);
    // The part within the second: 1700000005007 milliseconds leave 7, printed as "007".
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%s.%03dZ", date, static_cast<int>(ms));
    return text;
}

void Append(nlohmann::ordered_json line) {
    if (!g_collectionEnabled.load()) return;
    // By default dump throws on text that is not valid UTF-8; here the bad bytes are replaced.
    // Line breaks inside strings are escaped, so an event stays on one line. This is done before
    // locking to keep the lock short.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    EventLog& events = Events();
    std::lock_guard lock(events.mutex);
    // A path gets one attempt. After a failure, warned keeps later events from trying again and
    // repeating the message until SetEventFile sets a path.
    if (!events.file && !events.warned) {
        if (events.path.empty()) {
            Log::Warning("Analytics events are not recorded: no event file is set");
        } else {
            std::string error;
            events.file = OpenRegularFile(events.path, FileAccess::Append, &error);
            if (!events.file)
                Log::Warning("Analytics events are not recorded: " + events.path + " cannot be opened (" + error +
                             "); remove or rename it to record them");
        }
        events.warned = !events.file;
    }
    if (!events.file) return;
    std::fputs(text.c_str(), events.file);
    std::fflush(events.file);
}

} // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can point out a status added without a name.
    return "UnavailableOther";
}

// The worker is joined, so the completion has finished before this call returns. It still runs on
// another thread, and a completion that waits for the calling thread, or for a lock that thread
// holds, would block both for good.
void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) {
    // The local back end needs nothing; answering from a worker keeps the real service's threading.
    std::thread([completion = std::move(completion), answer = g_checkAnswer.load()] {
        if (completion) completion(answer);
    }).join();
}

void AnalyticsService::SetDependencyCheckAnswer(DependencyStatus status) { g_checkAnswer.store(status); }

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) { g_collectionEnabled.store(enabled); }

bool AnalyticsService::IsAnalyticsCollectionEnabled() { return g_collectionEnabled.load(); }

// The ordered JSON keeps the keys as inserted, with the time first. An event without parameters
// has no "parameters" key, and when a parameter name is repeated the last value wins.
void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["time"] = WallClockNow();
    line["event"] = name;
    if (!parameters.empty()) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const AnalyticsParameter& parameter : parameters) values[parameter.name] = parameter.value;
        line["parameters"] = std::move(values);
    }
    Append(std::move(line));
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json line;
    line["time"] = WallClockNow();
    line["userProperty"] = name;
    line["value"] = value;
    Append(std::move(line));
}

// Closes the old file and clears warned, so the next event opens the new path, or warns about it
// afresh. Setting the same path again therefore retries one that failed.
void AnalyticsService::SetEventFile(const std::string& path) {
    EventLog& events = Events();
    std::lock_guard lock(events.mutex);
    if (events.file) std::fclose(events.file);
    events.file = nullptr;
    events.path = path;
    events.warned = false;
}

// Returns a copy made under the lock, since another thread may be changing the path.
std::string AnalyticsService::EventFile() {
    auto& events = Events();
    std::lock_guard lock(events.mutex);
    return events.path;
}

} // namespace vf
