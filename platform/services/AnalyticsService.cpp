#include "platform/services/AnalyticsService.h"

#include <thread>

namespace vf {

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
    return "UnavailableOther";
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) {
    // The local back end needs nothing; answering from a worker keeps the real service's threading.
    std::thread([completion = std::move(completion)] {
        if (completion) completion(DependencyStatus::Available);
    }).join();
}

} // namespace vf
