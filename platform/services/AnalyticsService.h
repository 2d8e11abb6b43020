// The analytics back end: checks its dependencies at start, then takes fire-and-forget events by
// name. This local back end has no dependencies to fix (it reports Available) and appends every
// event, with its time, to a log file in the data directory so nothing is lost when the game is
// killed. The completion of the dependency check arrives on a service thread; its handler must only
// log or hand work to the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>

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

class AnalyticsService {
public:
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion);
};

} // namespace vf
