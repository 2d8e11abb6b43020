// The real program's ads, driven by input scripts: the interstitial on leaving a fight, and the
// rewarded videos of the coin shop and of a face's unlock button watched to their end, closed
// early, or with no video to load.
#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "RunGame.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/TempDirectory.h"

namespace vf {
namespace {

namespace fs = std::filesystem;

// The snapshot line with this label.
std::string Dump(const std::string& out, const std::string& label) {
    const size_t at = out.find("{\"dump\":\"" + label + "\"");
    return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

// With the time rule at one second (the data directory's remote_config.json), leaving a fight for
// home through the pause menu (scripts/pause_home_with_ads.json) puts the interstitial card up over
// the fight, game time stands still under it, and it goes by itself before home shows; --no-ads
// keeps it away.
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

// A copy of the game data whose ad network fills every load, or none, after 0.5 s.
std::string DataWithFillRate(const test::TempDirectory& tmp, float fillRate) {
    const std::string data = tmp / "data";
    fs::copy(VEXFOLD_SOURCE_DATA_DIR, data, fs::copy_options::recursive);
    const fs::path ads = fs::path(data) / "Data" / "Ads.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(ads));
    settings["network"]["fillRate"] = fillRate;
    settings["network"]["loadSecondsMin"] = settings["network"]["loadSecondsMax"] = 0.5;
    std::ofstream(ads) << settings.dump(2);
    return data;
}

// A rewarded-video script (scripts/NAME) played on such a copy of the data, with its "asked" and
// "after" snapshots, checking that every tap found its control. The settings stay in tmp/home.
struct VideoRun {
    std::string errors, asked, after;
};
VideoRun PlayVideoScript(const test::TempDirectory& tmp, const char* name, float fillRate) {
    const std::string data = DataWithFillRate(tmp, fillRate);
    const fs::path script = fs::path(__FILE__).parent_path() / "scripts" / name;
    std::string out;
    VideoRun run;
    EXPECT_EQ(e2e::RunGame("--headless --seed 5 --no-ads --script " + script.string() + " --data-dir " + (tmp / "home"),
                           &out, &run.errors, data),
              0)
        << run.errors;
    run.asked = Dump(out, "asked");
    run.after = Dump(out, "after");
    EXPECT_FALSE(run.asked.empty()) << out;
    EXPECT_FALSE(run.after.empty()) << out;
    EXPECT_EQ(run.errors.find("Script: tap on"), std::string::npos) << "every tap found its control\n" << run.errors;
    return run;
}

TEST(AdsRun, TheShopsVideoPaysOnlyWhenWatchedToItsEndAndSaysSoWhenThereIsNone) {
    struct Case {
        const char* what;
        const char* script;
        float fillRate;
        bool paid;
        bool alert; // the no-video alert is up at the end
    };
    const Case cases[] = {
        {"watched to its end", "shop_video_watched.json", 1, true, false},
        {"closed early", "shop_video_closed_early.json", 1, false, false},
        {"no video loads", "shop_video_watched.json", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDirectory tmp;
        const VideoRun run = PlayVideoScript(tmp, c.script, c.fillRate);
        const std::string &asked = run.asked, &after = run.after, &errors = run.errors;
        if (c.fillRate > 0) {
            EXPECT_NE(asked.find("\"RewardedAd\":{\"found\":true,\"active\":true"), std::string::npos)
                << "a loaded video plays at once: " << asked;
        } else {
            EXPECT_NE(asked.find("\"AdsLoadingDialog\":{\"found\":true,\"active\":true"), std::string::npos)
                << "none loaded: the wait shows: " << asked;
            EXPECT_NE(after.find("\"AlertDialog\":{\"found\":true,\"active\":true"), std::string::npos) << after;
        }
        EXPECT_NE(after.find("\"RewardedAd\":{\"found\":false}"), std::string::npos) << after;
        EXPECT_EQ(errors.find("ShopDialog: a watched video paid 50 coins") != std::string::npos, c.paid);
        EXPECT_EQ(after.find("\"collectButton\":{\"found\":true,\"active\":true") != std::string::npos, c.paid)
            << "the reward notice opens only for a paid video: " << after;
        EXPECT_EQ(after.find("\"AlertDialog\":{\"found\":true,\"active\":true") != std::string::npos, c.alert);
    }
}

// The selection screen's face picker on the closed face "alien", whose price is one video: the
// unlock button opens it only for a video watched to its end.
TEST(AdsRun, AFaceOpensForAVideoOnlyWhenItIsWatchedToItsEnd) {
    struct Case {
        const char* what;
        const char* script;
        float fillRate;
        bool opened;
    };
    const Case cases[] = {
        {"watched to its end", "face_video_watched.json", 1, true},
        {"closed early", "face_video_closed_early.json", 1, false},
        {"no video loads", "face_video_watched.json", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDirectory tmp;
        const VideoRun run = PlayVideoScript(tmp, c.script, c.fillRate);
        const std::string &asked = run.asked, &after = run.after, &errors = run.errors;
        EXPECT_NE(asked.find(c.fillRate > 0 ? "\"RewardedAd\":{\"found\":true,\"active\":true"
                                            : "\"AdsLoadingDialog\":{\"found\":true,\"active\":true"),
                  std::string::npos)
            << asked;
        EXPECT_EQ(errors.find("SKIN_Alien_UNLOCKED") != std::string::npos, c.opened) << errors;
        EXPECT_EQ(after.find("\"leftUnlockButton\":{\"found\":true,\"active\":true") != std::string::npos, !c.opened)
            << "the unlock button stays while the face is closed: " << after;
        EXPECT_EQ(after.find("\"AlertDialog\":{\"found\":true,\"active\":true") != std::string::npos, c.fillRate == 0)
            << after;
        SettingsStore store = SettingsStore::Open(tmp / "home/settings.db");
        EXPECT_EQ(store.GetInt("FACE_alien", 0), c.opened ? 1 : 0);
    }
}

} // namespace
} // namespace vf
