// The game's three remote settings: whether interstitials follow a timer, the seconds between them
// and the seconds before the rating prompt. Created with the services; it registers the defaults,
// fetches at once and activates what the fetch brought (from the fetch's worker thread: the service
// locks). Readers ask the service at each call, so a later activation shows at once.
#pragma once

#include <cstdint>

#include "platform/services/RemoteConfigService.h"
#include "progression/Singleton.h"

namespace vf {

class RemoteSettingController final : public Singleton<RemoteSettingController> {
public:
    static constexpr const char* ShowAdsWithTimeKey = "ShowAdsWithTime";
    static constexpr const char* AdsTimeKey = "Time_Ads";
    static constexpr const char* RateTimeKey = "Time_Rate";

    bool isShowAdsWithTime = false;
    int defaultAdsTime = 60;
    int defaultRateTime = 320;

    bool IsShowAdsWithTime() const { return service_.GetBool(ShowAdsWithTimeKey); }
    int64_t AdsTime() const { return service_.GetInt64(AdsTimeKey); }
    int64_t RateTime() const { return service_.GetInt64(RateTimeKey); }

    void InitAwake() override;
    // Logs every key with its value, for checking a device's settings by hand.
    void TestData() const;

    RemoteConfigService& Service() { return service_; }

private:
    RemoteConfigService service_;
};

} // namespace vf
