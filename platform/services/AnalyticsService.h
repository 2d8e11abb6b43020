// The analytics back end: checks its dependencies at start, then takes fire-and-forget events by
// name. This local back end has no dependencies to fix (it reports Available unless told
// otherwise) and, while collection is enabled, appends every event and user property with its
// wall-clock time as one JSON line to the event file (the app points it at "analytics.jsonl" in
// the data directory). Each line is flushed at once, so a killed game loses nothing already
// logged. Safe to call from any thread; the file and the collection switch are shared by every
// game of the process.
// The completion of the dependency check arrives on a service thread; its handler must only log or
// hand work to the main thread.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vf {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

// One named value sent with an event ("level": 3); the value is a number or a string.
struct AnalyticsParameter {
    std::string name;
    nlohmann::ordered_json value;
};

class AnalyticsService {
public:
    // The standard names the analytics back end knows.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kEventScreenView = "screen_view";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterScreenName = "screen_name";
    static constexpr const char* kParameterScreenClass = "screen_class";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion);
    // What the local back end's dependency check answers: Available unless set otherwise, for a
    // run that must go without analytics (and for tests of that path).
    static void SetDependencyCheckAnswer(DependencyStatus status);

    // Collection starts disabled; events and user properties given while it is off are dropped.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Where the lines go; empty (the start) records nothing and warns once at the first event, and
    // so does a path that cannot be opened or is not a regular file (a FIFO would block the game).
    static void SetEventFile(const std::string& path);
    static std::string EventFile();
};

} // namespace vf
