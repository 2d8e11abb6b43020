/*
 * Gives the service its fallback values and starts the fetch that may replace them.
 */
#include "services/RemoteSettingController.h"

#include <string>

#include "platform/core/Log.h"

namespace vf {

void RemoteSettingController::InitAwake() {
    // Registered before the fetch starts, so the keys have values while it is still running.
    service_.SetDefaults({{ShowAdsWithTimeKey, isShowAdsWithTime},
                          {AdsTimeKey, int64_t{defaultAdsTime}},
                          {RateTimeKey, int64_t{defaultRateTime}}});
    // The callback keeps a pointer to the service member, which must still exist when the fetch
    // ends.
    service_.FetchAsync(0, [service = &service_](const RemoteConfigService::FetchStatus&) {
        service->ActivateFetched();
    });
}

void RemoteSettingController::TestData() const {
    Log::Info("RemoteSettingController TESTDATA");
    Log::Info(std::string("Key ") + ShowAdsWithTimeKey + ": " + (isShowAdsWithTime ? "true" : "false"));
    Log::Info(std::string("Key ") + AdsTimeKey + ": " + std::to_string(AdsTime()));
    Log::Info(std::string("Key ") + RateTimeKey + ": " + std::to_string(RateTime()));
}

} // namespace vf
