/*
 * Checks how the remote settings controller reads its values: from its own defaults, or from a
 * JSON file that stands in for the remote service. The fixture points the service at a file in a
 * temporary directory, a test writes that file, and creating the controller starts the fetch.
 * Because the fetch runs on another thread, tests wait for it before reading any value.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/store/TempDirectory.h"
#include "services/RemoteSettingController.h"

namespace vf {
namespace {

// The default file is a static setting shared by all tests, so the destructor resets it before the
// temporary directory is removed.
class RemoteSettingsTest : public GameTest {
protected:
    RemoteSettingsTest() { RemoteConfigService::SetDefaultFile(tmp / "remote_config.json"); }
    ~RemoteSettingsTest() override { RemoteConfigService::SetDefaultFile(""); }

    // Creates the controller (which fetches at once) and waits until the fetch is activated.
    RemoteSettingController* Start() {
        // The file has to be written before this call, since the fetch begins while the component
        // is being added.
        auto* controller = GameObject::Create("RemoteSettings")->AddComponent<RemoteSettingController>();
        controller->Service().WaitForFetch();
        return controller;
    }

    test::TempDirectory tmp;
};

TEST_F(RemoteSettingsTest, DefaultsBeforeAnyFetch) {
    // BeginBuild holds Awake back until EndBuild, which opens a gap for looking at the controller
    // before it has registered its defaults.
    rt.BeginBuild();
    auto* controller = GameObject::Create("RemoteSettings")->AddComponent<RemoteSettingController>();
    // Before Awake nothing is registered or fetched: the service has no values.
    EXPECT_EQ(controller->AdsTime(), 0);
    rt.EndBuild();
    controller->Service().WaitForFetch(); // no file: the fetch fails
    EXPECT_FALSE(controller->IsShowAdsWithTime());
    EXPECT_EQ(controller->AdsTime(), 60);
    EXPECT_EQ(controller->RateTime(), 320);
}

TEST_F(RemoteSettingsTest, FetchedValuesAreActivatedAndReadAtEachCall) {
    tmp.Write("remote_config.json", R"({"ShowAdsWithTime": true, "Time_Ads": 45, "Time_Rate": 600})");
    RemoteSettingController* controller = Start();
    EXPECT_TRUE(controller->IsShowAdsWithTime());
    EXPECT_EQ(controller->AdsTime(), 45);
    EXPECT_EQ(controller->RateTime(), 600);

    tmp.Write("remote_config.json", R"({"Time_Ads": 30})");
    // The callback captures a local variable by reference, so the wait below must finish before
    // the test returns.
    controller->Service().FetchAsync(0, [&](const RemoteConfigService::FetchStatus&) {
        controller->Service().ActivateFetched();
    });
    controller->Service().WaitForFetch();
    EXPECT_EQ(controller->AdsTime(), 30);
    // Time_Rate was 600 and is absent from the second file, so it falls back to the default 320
    // instead of keeping the old value.
    EXPECT_EQ(controller->RateTime(), 320) << "the new fetch replaces the old values wholly";
}

TEST_F(RemoteSettingsTest, ABrokenFileKeepsTheDefaultsAndWarns) {
    // Time_Rate is valid here, yet 320 is expected rather than 10: one bad value rejects the whole
    // file.
    tmp.Write("remote_config.json", R"({"Time_Ads": "soon", "Time_Rate": 10})");
    const std::string logFile = tmp / "log.txt";
    ASSERT_TRUE(Log::OpenFile(logFile)); // the warning comes from the fetch's thread
    RemoteSettingController* controller = Start();
    // Closed before reading, so that the warning is completely written out.
    Log::CloseFile();
    EXPECT_EQ(controller->AdsTime(), 60);
    EXPECT_EQ(controller->RateTime(), 320);
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(tmp / "remote_config.json" + ": Time_Ads: expected a whole number, got \"soon\""),
              std::string::npos)
        << text.str();
}

TEST_F(RemoteSettingsTest, TestDataListsEveryKey) {
    tmp.Write("remote_config.json", R"({"ShowAdsWithTime": true, "Time_Ads": 45})");
    RemoteSettingController* controller = Start();
    // Capturing begins after the fetch, so the exact list below holds just the lines of TestData.
    LogCapture log;
    controller->TestData();
    std::vector<std::string> lines;
    for (const auto& [level, text] : log.Lines()) lines.push_back(text);
    EXPECT_EQ(lines, (std::vector<std::string>{"RemoteSettingController TESTDATA", "Key ShowAdsWithTime: false",
                                               "Key Time_Ads: 45", "Key Time_Rate: 320"}))
        << "the first key shows the local default";
}

} // namespace
} // namespace vf
