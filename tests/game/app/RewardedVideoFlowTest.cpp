// The standard rewarded flow as a player meets it, on the game's own services: the ad cards, the
// loading dialog and the alert, driven by taps. An unlock button or the shop's offer starts it the
// way the test does, with ShowRewardWithLoading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ServicesPrefab.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "progression/Constants.h"
#include "progression/SaveGameData.h"
#include "services/AdHelper.h"
#include "ui/AdCards.h"
#include "ui/dialogs/AdsLoadingDialog.h"
#include "ui/dialogs/AlertDialog.h"

namespace vf {
namespace {

// Passed to the network as the video's length and used in the waits below, so a new value moves
// both together.
constexpr float kVideoSeconds = 3;
constexpr double kFrame = 1.0 / 60;

class RewardedVideoFlowTest : public GameTest {
protected:
    // The input feed is static and outlives a fixture, so it is cleared on both sides: a key left
    // down by one test would otherwise reach the next.
    RewardedVideoFlowTest() { InputFeed::Reset(); }
    ~RewardedVideoFlowTest() override { InputFeed::Reset(); }

    // Equal minimum and maximum load times make the moment a video is ready predictable; a
    // fillRate of 1 fills requests and 0 makes them fail. Everything goes through
    // Runtime::Current(), not rt, so a test can set up a runtime of its own. The network is added
    // before the scene loads, and AdHelper is touched only after the tick that follows LoadScene.
    void Start(float fillRate, float loadSeconds) {
        AdNetworkSettings settings;
        settings.units = {"app", "inter", "reward", "app-i", "inter-i", "reward-i"};
        settings.fillRate = fillRate;
        settings.loadSecondsMin = settings.loadSecondsMax = loadSeconds;
        settings.rewardedVideoSeconds = kVideoSeconds;
        settings.adapters = {{"only", true}};
        Runtime& runtime = Runtime::Current();
        runtime.Add(std::make_unique<AdNetwork>(runtime, settings));
        // Built as a scene is, so the dialog manager makes its dialogs.
        runtime.scenes().RegisterScene(0, "home", [] { ServicesPrefab::Build(); });
        runtime.scenes().LoadScene(0);
        runtime.Tick(kFrame);
        AdHelper::Instance()->hasInternet = [] { return true; };
        runtime.Tick(kFrame);
    }
    void Ask() {
        AdHelper::Instance()->ShowRewardWithLoading([this] { ++paid; }, nullptr);
    }
    // False for a missing object as well as a hidden one, so a negative check holds in either
    // case.
    bool Shows(const char* name) const {
        GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    bool Tap(const char* name) { return EventSystem::Of(Runtime::Current()).SimulateTap(GameObject::Find(name)); }
    // Empty when no alert is up, which is how the tests check that the player was told nothing.
    std::string Alert() const {
        AlertDialog* alert = AlertDialog::Instance();
        return alert && alert->gameObject()->activeInHierarchy() ? alert->messageText->text : "";
    }

    int paid = 0;
};

TEST_F(RewardedVideoFlowTest, AVideoWatchedToTheEndPaysOnceEvenWithInterstitialsOff) {
    Start(1, 0.5f);
    SaveGameData::ShowInterstitials().SetValue(false);
    // The load takes 0.5 s, so after this second the video is ready before it is asked for.
    rt.RunFor(1, kFrame);
    Ask();
    rt.RunFor(0.2, kFrame);
    ASSERT_TRUE(Shows("RewardedAd"));
    EXPECT_FALSE(Shows("AdsLoadingDialog")) << "a ready video needs no wait";
    const double gameTime = rt.time();
    // With the 0.2 s already run this reaches about 2.7 s of the 3 s video; the 0.6 s further down
    // carries it past the end.
    rt.RunFor(kVideoSeconds - 0.5, kFrame);
    EXPECT_EQ(paid, 0) << "not before the end";
    EXPECT_DOUBLE_EQ(rt.time(), gameTime) << "the game stands still under the video";
    rt.RunFor(0.6, kFrame);
    EXPECT_EQ(paid, 1);
    ASSERT_TRUE(Shows("RewardedAd")) << "the reward shows a moment";
    ASSERT_TRUE(Tap("RewardedAd"));
    rt.RunFor(0.2, kFrame);
    EXPECT_FALSE(Shows("RewardedAd"));
    // Closing the card after the reward must not pay a second time.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Alert(), "");
    EXPECT_GT(rt.time(), gameTime);
}

TEST_F(RewardedVideoFlowTest, AVideoClosedEarlyPaysNothing) {
    struct Case {
        const char* what;
        float loadSeconds;
        bool backKey; // closed with the back key instead of its control
    };
    const Case cases[] = {
        {"a ready video, its close control", 0.2f, false},
        {"a ready video, the back key", 0.2f, true},
        {"a video that loaded during the wait", 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A run of its own for each row.
        Runtime runtime{1};
        // The fixture is shared by the rows, so its count has to start over with each one.
        paid = 0;
        InputFeed::Reset();
        Start(1, c.loadSeconds);
        runtime.RunFor(0.5, kFrame);
        Ask();
        // Counted from the request, this is long enough for the 1.5 s load to finish, yet stops
        // well short of the video's end in every row.
        runtime.RunFor(c.loadSeconds + 0.3, kFrame);
        ASSERT_TRUE(Shows("RewardedAd"));
        EXPECT_FALSE(Shows("AdsLoadingDialog"));
        if (c.backKey) {
            InputFeed::SetKey(Key::Back, true);
            runtime.Tick(kFrame);
            InputFeed::BeginFrame();
            InputFeed::SetKey(Key::Back, false);
        } else {
            ASSERT_TRUE(Tap("closeAdButton"));
        }
        // Longer than the whole video, so a reward still pending after the early close would show
        // up in paid.
        runtime.RunFor(kVideoSeconds + 2, kFrame);
        EXPECT_FALSE(Shows("RewardedAd"));
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(Alert(), "");
        EXPECT_FALSE(AdNetwork::IsShowingAd()) << "the game has the screen back";
    }
}

TEST_F(RewardedVideoFlowTest, NoVideoWithinTheWaitClosesTheLoadingDialogAndSaysSo) {
    Start(0, 0.5f);
    rt.RunFor(1, kFrame);
    Ask();
    rt.Tick(kFrame);
    EXPECT_TRUE(Shows("AdsLoadingDialog"));
    rt.RunFor(3, kFrame);
    EXPECT_TRUE(Shows("AdsLoadingDialog")) << "the wait goes on while loads fail";
    // About 5.5 s after the request in all, so the wait has to run out somewhere between 3 and 5.5
    // s.
    rt.RunFor(2.5, kFrame);
    EXPECT_FALSE(Shows("AdsLoadingDialog"));
    EXPECT_EQ(Alert(), Constants::Message_NoVideo);
    EXPECT_FALSE(Shows("RewardedAd"));
    EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideoFlowTest, AVideoThatLoadsDuringTheWaitReplacesTheLoadingDialogAndPays) {
    Start(1, 1);
    // Asked with no time for the 1 s load to finish, which forces the loading dialog.
    Ask();
    rt.Tick(kFrame);
    EXPECT_TRUE(Shows("AdsLoadingDialog"));
    EXPECT_FALSE(Shows("RewardedAd"));
    rt.RunFor(1.2, kFrame);
    EXPECT_FALSE(Shows("AdsLoadingDialog"));
    ASSERT_TRUE(Shows("RewardedAd"));
    // Nothing is tapped here: the 2 s beyond the video's length let the card close by itself after
    // the reward.
    rt.RunFor(kVideoSeconds + 2, kFrame);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Shows("RewardedAd"));
}

} // namespace
} // namespace vf
