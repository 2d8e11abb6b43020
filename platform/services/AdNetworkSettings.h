// What the local ad network serves and how it behaves (data/Data/Ads.json): the game's application
// and unit identifiers, the share of loads that bring an ad, how long a load takes, how long the
// two kinds of ad stay on screen, and the mediation adapters it initialises. Read strictly at
// start-up: an unknown field, a wrong type or a value out of range stops it, naming the field.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace vf {

// The application and ad unit identifiers, for Android and for iOS.
struct AdUnits {
    std::string appID_Android;
    std::string instertitial_Android;
    std::string reward_Android;
    std::string appID_IOS;
    std::string instertitial_IOS;
    std::string reward_IOS;
};

struct MediationAdapter {
    std::string name;
    bool ready = true; // whether it finishes initialising
};

struct AdNetworkSettings {
    static constexpr const char* kFile = "Data/Ads.json";

    AdUnits units;
    float fillRate = 1;              // share of loads that bring an ad, 0 to 1
    float loadSecondsMin = 0;        // a load takes a wall-clock time drawn from min to max
    float loadSecondsMax = 0;
    float interstitialSeconds = 5;   // an interstitial closes by itself after this long
    float rewardedVideoSeconds = 10; // the length of a rewarded video
    std::vector<MediationAdapter> adapters;

    // `file` names the source in messages.
    static Result<AdNetworkSettings> FromJson(const nlohmann::json& json, const std::string& file);
};

} // namespace vf
