// The real program with the time rule at one second (the data directory's remote_config.json):
// leaving a fight for home through the pause menu (scripts/pause_home_with_ads.json) puts the
// interstitial card up over the fight, game time stands still under it, and it goes by itself
// before home shows; --no-ads keeps it away.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RunGame.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

// The snapshot line with this label.
std::string Dump(const std::string& out, const std::string& label) {
    const size_t at = out.find("{\"dump\":\"" + label + "\"");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

TEST(AdsRun, LeavingAFightShowsTheInterstitialOverItUnlessAdsAreOff) {
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "--no-ads" : "ads on");
        const fs::path script = fs::path(__FILE__).parent_path() / "scripts" / "pause_home_with_ads.json";
        const fs::path data = fs::temp_directory_path() / ("vexfold-ads-" + std::to_string(::getpid()));
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "remote_config.json") << R"({"ShowAdsWithTime": true, "Time_Ads": 1, "Time_Rate": 320})";
        std::string out, errors;
        ASSERT_EQ(e2e::RunGame(std::string("--headless --seed 5 --mode single ") + (noAds ? "--no-ads " : "") +
                                   "--script " + script.string() + " --data-dir " + data.string(),
                               &out, &errors),
                  0)
            << errors;
        fs::remove_all(data);

        const std::string shown = Dump(out, "after_home"), later = Dump(out, "later");
        ASSERT_FALSE(shown.empty()) << out;
        ASSERT_FALSE(later.empty()) << out;
        if (noAds) {
            EXPECT_NE(shown.find("\"InterstitialAd\":{\"found\":false}"), std::string::npos) << shown;
            EXPECT_EQ(errors.find("Intertital: SHOW"), std::string::npos);
        } else {
            EXPECT_NE(shown.find("\"InterstitialAd\":{\"found\":true,\"active\":true"), std::string::npos) << shown;
            EXPECT_NE(shown.find("\"scene\":3"), std::string::npos) << "over the fight, before home loads";
            EXPECT_NE(errors.find("LOG: INTERSTITIAL_ADS"), std::string::npos) << "the opening is reported";
        }
        EXPECT_NE(later.find("\"scene\":0"), std::string::npos) << later;
        EXPECT_NE(later.find("\"InterstitialAd\":{\"found\":false}"), std::string::npos) << later;
    }
}

} // namespace
} // namespace vf
