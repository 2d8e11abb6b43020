/*
 * Puts interstitial ads over the running game services and checks what time, taps and keys do
 * while one is up. The fixture adds an ad network with short cards, builds the services in a home
 * scene and runs a moment so that the first ad can load. The tests then show a card and drive it
 * through the runtime's clock, simulated taps and the input feed. The feed is reached through
 * static calls rather than the runtime, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ServicesPrefab.h"
#include "core/pause/GamePlayMenu.h"
#include "core/pause/PauseDialog.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "services/AdsManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/SettingDialog.h"

namespace vf {
namespace {

constexpr float kCardSeconds = 2;
constexpr double kFrame = 1.0 / 60;

// The game's services with a network that fills every load at once, and an interstitial up.
class AdCardsTest : public GameTest {
protected:
    void SetUp() override {
        InputFeed::Reset();
        AdNetworkSettings settings;
        settings.units = {"app", "inter", "reward", "app-i", "inter-i", "reward-i"};
        settings.interstitialSeconds = kCardSeconds;
        settings.adapters = {{"only", true}};
        // The network joins the runtime before the scene builds the services that use it.
        rt.Add(std::make_unique<AdNetwork>(rt, settings));
        rt.scenes().RegisterScene(0, "home", [] { ServicesPrefab::Build(); });
        rt.scenes().LoadScene(0);
        rt.RunFor(0.2, kFrame);
    }
    void TearDown() override { InputFeed::Reset(); }

    void ShowInterstitial() {
        AdsManager::Instance()->showIntertital();
        rt.Tick(kFrame);
        // A failed ASSERT leaves only this helper; the calling test would still go on.
        ASSERT_TRUE(CardShown());
    }
    bool CardShown() const {
        // A card that does not exist and one that is hidden both count as not shown.
        GameObject* card = GameObject::Find("InterstitialAd");
        return card && card->activeInHierarchy();
    }
    // A press takes two ticks, one with the key down and one with it up. BeginFrame between them
    // starts a new input frame, so the release is not merged with the press.
    void Press(Key key) {
        InputFeed::SetKey(key, true);
        rt.Tick(kFrame);
        InputFeed::BeginFrame();
        InputFeed::SetKey(key, false);
        rt.Tick(kFrame);
    }
    void PressBack() { Press(Key::Back); }
};

TEST_F(AdCardsTest, TheInterstitialGoesByItselfOnUnscaledTimeWhileTheGameStandsStill) {
    rt.SetTimeScale(0); // a paused game under it
    ShowInterstitial();
    const double gameTime = rt.time();
    // 2 - 0.3 = 1.7 s is still within the card's time; the 0.5 s that follows makes 2.2 s, past
    // its end.
    rt.RunFor(kCardSeconds - 0.3, kFrame);
    EXPECT_TRUE(CardShown());
    rt.RunFor(0.5, kFrame);
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(AdNetwork::IsShowingAd());
    EXPECT_DOUBLE_EQ(rt.time(), gameTime);
    rt.RunFor(0.5, kFrame);
    EXPECT_TRUE(AdsManager::Instance()->isRewardVideo()) << "the network is ready for more";
}

TEST_F(AdCardsTest, ATapTheBackKeyOrTheFocusedCloseControlEndsTheInterstitialAndTheDialogUnderItStays) {
    SettingDialog::Instance()->Show();
    rt.RunFor(0.5, kFrame);
    // The settings dialog stays open through all three passes, so an input that leaked through the
    // card in any of them would show below.
    for (const char* way : {"tap", "back", "keys"}) {
        SCOPED_TRACE(way);
        rt.RunFor(0.2, kFrame); // the next interstitial has loaded
        ShowInterstitial();
        if (std::string(way) == "tap") {
            ASSERT_TRUE(EventSystem::Of(rt).SimulateTap(GameObject::Find("Services/InterstitialAd/Panel")));
            rt.RunFor(0.1, kFrame);
        } else if (std::string(way) == "back") {
            PressBack();
        } else {
            rt.Tick(kFrame);
            GameObject* focused = EventSystem::Of(rt).navigator().Focused();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->name(), "closeAdButton") << "keys reach only the card's close control";
            // The first key after a tap only brings the focus ring back; the next presses.
            for (int i = 0; i < 2 && CardShown(); ++i) Press(Key::Confirm);
            rt.RunFor(0.1, kFrame);
        }
        EXPECT_FALSE(CardShown());
        EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), SettingDialog::Instance())
            << "the touch or the key was the ad's, not the settings'";
        EXPECT_TRUE(SettingDialog::Instance()->gameObject()->activeSelf());
    }
}

TEST_F(AdCardsTest, ThePauseKeyWaitsTillTheAdHasGone) {
    GameObject::Create("GamePlayMenu")->AddComponent<GamePlayMenu>();
    rt.Tick(kFrame);
    ShowInterstitial();
    Press(Key::Pause);
    EXPECT_TRUE(DialogManager::Instance()->dialogStack.empty()) << "no pause dialog under the ad";
    // A scale still at 1 shows that the key did not pause the game behind the ad either.
    EXPECT_FLOAT_EQ(rt.timeScale(), 1);
    // 2.5 s outlasts the 2 s card, so the same key now has nothing in its way.
    rt.RunFor(kCardSeconds + 0.5, kFrame);
    ASSERT_FALSE(CardShown());
    Press(Key::Pause);
    EXPECT_EQ(DialogManager::Instance()->GetTopDialog(), PauseDialog::Instance());
}

} // namespace
} // namespace vf
