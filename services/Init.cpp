/*
 * Starts the ad network and the analytics check without waiting for either; the adapter statuses
 * are discarded, and the check's answer only decides whether an error is logged.
 */
#include "services/Init.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AnalyticsService.h"

namespace vf {

void Init::Start() {
    AdNetwork::Initialize([](const std::vector<AdapterStatus>&) {});
    AnalyticsService::CheckAndFixDependenciesAsync([](DependencyStatus status) {
        if (status != DependencyStatus::Available)
            Log::Error(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(status));
    });
}

} // namespace vf
