// Coins paid with the flying-coin effect: the effect's call order, the Single win reward (its
// amount, its remainder, once per showing, never lost or paid twice when the scene changes in the
// middle), the counters, and the coin shop's video offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/DialogsFixture.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Constants.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "ui/CoinPictures.h"
#include "ui/CoinText.h"
#include "ui/ReardInGameCoin.h"
#include "ui/RewardedVideo.h"
#include "ui/RoyalCollectingController.h"
#include "ui/ShopDialog.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AlertDialog.h"

namespace vf {
namespace {

class CoinRewardsTest : public DialogsTest {
protected:
    void TearDown() override {
        // The video player and the time scale are set through static calls, so a test that left
        // them changed could disturb the next one. They are put back before the base fixture takes
        // its own things down.
        RewardedVideo::InstallPlayer(nullptr);
        Time::SetTimeScale(1);
        DialogsTest::TearDown();
    }

    static int Coins() { return SaveGameData::Coin().Value(); }
    static void SetCoins(int coins) { SaveGameData::Coin().SetValue(coins); }

    // The win reward's victory text on a canvas of the scene shown, hidden as the match keeps it.
    static ReardInGameCoin* MakeWinReward() {
        // Gives the reward a canvas of its own, so destroying the reward's parent clears
        // everything made here. The caller must activate the text to start the payment.
        RectTransform* canvas = Widgets::MakeCanvas("Hud", 0);
        return ReardInGameCoin::Build(canvas).root->GetComponent<ReardInGameCoin>();
    }
    void TapControl(Button* control) {
        // A failure here leaves only this helper, not the test that called it. The short run at
        // the end lets the tap take effect before the caller looks.
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(EventSystem::Of(rt).SimulateTap(control->gameObject()));
        rt.RunFor(0.1, 0.02);
    }
    static std::string TextOf(const Text* text) { return text ? text->text : "<none>"; }
};

struct Effect {
    RoyalCollectingController* effect = nullptr;
    RectTransform* holder = nullptr;
};

Effect MakeEffect(int poolCoins) {
    RectTransform* canvas = Widgets::MakeCanvas("Effect", 0);
    Effect made;
    made.holder = Widgets::MakeFill(canvas, "Coins");
    // The pictures made here are the effect's starting pool. With fewer pictures than coins to
    // launch, the effect has to add its own.
    for (int i = 0; i < poolCoins; ++i) CoinPictures::Make(made.holder, 40);
    made.effect = canvas->gameObject()->AddComponent<RoyalCollectingController>();
    // These fields are filled in before any frame runs and before CollectItem is called, which
    // needs a start, a target and a holder.
    made.effect->startPoint = Widgets::MakeRect(canvas, "Start", {0.5f, 0.5f}, {0, 0}, {50, 50});
    made.effect->target = Widgets::MakeRect(canvas, "Target", {1, 1}, {-40, -40}, {50, 50});
    made.effect->coinHolder = made.holder;
    return made;
}

int ActiveCoins(const RectTransform* holder) {
    int active = 0;
    // A picture that is inactive is waiting in the pool, so only the active ones count as being in
    // use.
    for (Transform* coin : holder->transform()->children()) active += coin->gameObject()->activeSelf() ? 1 : 0;
    return active;
}

TEST_F(CoinRewardsTest, TheEffectLaunchesOneCoinPerIntervalAndCompletesEachLandingAndOnceMore) {
    Effect made = MakeEffect(2); // fewer pictures than coins: the pool grows
    std::vector<char> calls;
    std::vector<int> inFlightAtCompletion;
    made.effect->CollectItem(
        3,
        [&] {
            // 'L' marks a completion call and 'S' a launch. Reading the count inside the call
            // shows that a coin is already taken off the total when its landing is reported.
            calls.push_back('L');
            inFlightAtCompletion.push_back(made.effect->CoinsInFlight());
        },
        [&] { calls.push_back('S'); });
    // The first launch is at once, the next ones emissionRate apart.
    rt.Tick(0.01);
    EXPECT_EQ(std::string(calls.begin(), calls.end()), "S");
    EXPECT_EQ(made.effect->CoinsInFlight(), 1);
    // About 0.3 s in, the second coin has been launched and the third has not.
    rt.RunFor(0.3, 0.02);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 'S'), 2);
    // A paused game still sees its coins land.
    Time::SetTimeScale(0);
    rt.RunFor(3, 0.02);
    const std::string order(calls.begin(), calls.end());
    EXPECT_EQ(std::count(order.begin(), order.end(), 'S'), 3) << order;
    // Three landings and the closing call make four. The counts noted in them run 2, 1, 0 and then
    // 0 again; a first count of 2 means that all three coins were launched before any landed.
    EXPECT_EQ(std::count(order.begin(), order.end(), 'L'), 4) << order;
    EXPECT_EQ(order.substr(0, 1), "S");
    // The extra call comes once every coin has landed.
    EXPECT_EQ(inFlightAtCompletion, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(made.effect->CoinsInFlight(), 0);
    // The pool began with two pictures, so three children mean that exactly one was added and
    // kept.
    EXPECT_EQ(made.holder->transform()->childCount(), 3);
    EXPECT_EQ(ActiveCoins(made.holder), 0) << "every coin is back in the pool";
}

TEST_F(CoinRewardsTest, ACounterShowsTheBalanceLessTheCoinsStillFlyingToIt) {
    RectTransform* canvas = Widgets::MakeCanvas("Counter", 0);
    Text* amount = Widgets::AddText(Widgets::MakeRect(canvas, "Amount", {0.5f, 0.5f}, {0, 0}, {100, 40}), "", 20);
    SetCoins(40);
    CoinText* counter = nullptr;
    {
        // The text is assigned within the scope, and straight after it, with no frame run, the
        // counter must already show the balance.
        BuildScope scope;
        counter = canvas->gameObject()->AddComponent<CoinText>();
        counter->coinText = amount;
    }
    EXPECT_EQ(amount->text, "40");
    SetCoins(95);
    EXPECT_EQ(amount->text, "95");
    // 95 saved less 30 held back leaves 65. The saved balance does not change here, so the test
    // calls Refresh itself.
    counter->held = 30;
    counter->Refresh();
    EXPECT_EQ(amount->text, "65");
    // Gone counters no longer follow.
    rt.DestroyImmediate(canvas->gameObject());
    // A subscription that outlived its counter would be called by this change, after the counter's
    // text had been destroyed.
    SetCoins(7);
    EXPECT_EQ(Coins(), 7);
}

TEST_F(CoinRewardsTest, AWinPaysWholeSharesOfTheRewardAsTheCoinsLand) {
    // The paid amount is the whole shares times the share: 105 in shares of 10 is ten shares, so
    // 100 is paid and 5 stays on the text. With 5 there is no whole share, and a share of 0 must
    // not lead to a division.
    struct Row {
        int reward, share, paid;
        const char* shownAtEnd;
        const char* why;
    } rows[] = {
        {100, 10, 100, "0", "the usual ten coins of ten"},
        {105, 10, 100, "5", "a remainder below one share is not paid"},
        {5, 10, 0, "5", "less than one share pays nothing"},
        {100, 0, 0, "100", "a share of 0 cannot pay"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        SetCoins(30);
        // Both amounts are set before the reward is built and shown, so this showing works with
        // the row's values.
        GameManager::Instance()->WinMatchCoin = row.reward;
        GameManager::Instance()->priceFlyCoin = row.share;
        ReardInGameCoin* win = MakeWinReward();
        win->gameObject()->SetActive(true);
        rt.RunFor(0.5, 0.02);
        EXPECT_EQ(Coins(), 30) << "nothing is paid before the delay";
        rt.RunFor(6, 0.02);
        EXPECT_EQ(Coins(), 30 + row.paid);
        EXPECT_EQ(TextOf(win->rewardText), row.shownAtEnd);
        EXPECT_EQ(win->SharesOwed(), 0);
        // Removing a reward that still owes coins pays them at once, as the scene change test
        // shows. This one owes nothing, so the balance must not move.
        rt.DestroyImmediate(win->transform()->parent()->gameObject());
        EXPECT_EQ(Coins(), 30 + row.paid) << "nothing more when the text goes";
    }
}

TEST_F(CoinRewardsTest, TheSavedBalanceRisesCoinByCoinWhileTheShownRewardCountsDown) {
    SetCoins(0);
    ReardInGameCoin* win = MakeWinReward();
    win->gameObject()->SetActive(true);
    EXPECT_EQ(TextOf(win->rewardText), "100");
    // Notes every saved balance, which shows not just the final sum but the steps that led to it.
    std::vector<int> balances;
    const int subscription = SaveGameData::Coin().OnValueChange.Subscribe([&](int coins) { balances.push_back(coins); });
    rt.RunFor(2.2, 0.02);
    // Some coins launched and some landed, not all.
    EXPECT_LT(std::stoi(TextOf(win->rewardText)), 100);
    EXPECT_GT(Coins(), 0);
    EXPECT_LT(Coins(), 100);
    rt.RunFor(5, 0.02);
    // The callback holds a reference to the local list, so it must be gone before the test
    // returns.
    SaveGameData::Coin().OnValueChange.Unsubscribe(subscription);
    // Ten steps of 10 mean that each landing is saved by itself, and that the effect's extra
    // completion call adds no eleventh entry.
    EXPECT_EQ(balances, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST_F(CoinRewardsTest, AWinPaysOnceEachTimeItsTextIsShown) {
    SetCoins(0);
    ReardInGameCoin* win = MakeWinReward();
    win->gameObject()->SetActive(true);
    rt.RunFor(6, 0.02);
    EXPECT_EQ(Coins(), 100);
    win->gameObject()->SetActive(false);
    rt.RunFor(1, 0.02);
    EXPECT_EQ(Coins(), 100) << "hiding a paid reward pays nothing";
    // Showing the text again starts a new payment, so the second run ends at 100 + 100 = 200.
    win->gameObject()->SetActive(true);
    rt.RunFor(6, 0.02);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(CoinRewardsTest, ASceneChangeWhileTheRewardIsOwedPaysWhatIsLeftExactlyOnce) {
    struct Row {
        double cutAfter;
        const char* why;
    } rows[] = {
        {0.5, "still waiting for the delay: no coin launched"},
        {1.6, "coins in the air, some landed"},
        {2.8, "the last coins in the air, the extra completion call already made"},
        {6.0, "everything landed"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        rt.scenes().LoadScene(GameSceneManager::HOME_SCENE);
        rt.Tick(0.02);
        // 12 + 100 = 112 is expected in every row, however many coins had landed when the scene
        // changed: the rest is paid as the old scene goes.
        SetCoins(12);
        ReardInGameCoin* win = MakeWinReward();
        win->gameObject()->SetActive(true);
        rt.RunFor(row.cutAfter, 0.02);
        rt.scenes().LoadScene(GameSceneManager::SELECT_SCENE);
        rt.RunFor(0.1, 0.02);
        EXPECT_EQ(Coins(), 112);
        // Leaves time for a coin from the old scene to land; one that did would be paid a second
        // time and lift the balance above 112.
        rt.RunFor(4, 0.02);
        EXPECT_EQ(Coins(), 112) << "no coin of the old scene lands later";
    }
}

TEST_F(CoinRewardsTest, AWatchedVideoInTheShopPaysFiftyAtOnceThenTheNoticeFliesThemIn) {
    SetCoins(20);
    // This player reports the video as watched by calling back at once, so the reward is paid
    // within the button's own press.
    RewardedVideo::InstallPlayer([](std::function<void()> rewarded) { rewarded(); });
    ShopDialog* shop = ShopDialog::Instance();
    ASSERT_NE(shop, nullptr);
    Open(shop);
    Text* balance = shop->coinText->coinText;
    EXPECT_EQ(balance->text, "20");
    TapControl(shop->watchVideoButton);
    EXPECT_EQ(Coins(), 70) << "paid before the notice";
    ASSERT_TRUE(shop->IsRewardNoticeShown());
    EXPECT_EQ(shop->rewardAmountText->text, "50");
    // 70 saved less the 50 still on the notice leaves the 20 shown.
    EXPECT_EQ(balance->text, "20") << "the reward still shows on the notice";

    TapControl(shop->collectButton);
    rt.RunFor(0.5, 0.02);
    const int shownMidway = std::stoi(balance->text);
    EXPECT_GT(std::stoi(shop->rewardAmountText->text) + shownMidway, 20) << "launched coins leave the notice";
    rt.RunFor(4, 0.02);
    EXPECT_FALSE(shop->IsRewardNoticeShown());
    EXPECT_EQ(balance->text, "70");
    // Collecting moves only the shown amounts. The 50 was saved when the video ended, so the
    // balance stays at 70 and does not reach 120.
    EXPECT_EQ(Coins(), 70);
    EXPECT_TRUE(Shown(shop)) << "the shop stays open";
}

TEST_F(CoinRewardsTest, AVideoNotWatchedToItsEndPaysNothing) {
    SetCoins(20);
    ShopDialog* shop = ShopDialog::Instance();
    Open(shop);
    // The game's own answer while it has no ad service: the no-video alert.
    shop->OnWatchVideoButtonClicked();
    rt.RunFor(0.4, 0.02);
    EXPECT_EQ(Coins(), 20);
    EXPECT_FALSE(shop->IsRewardNoticeShown());
    ASSERT_NE(AlertDialog::Instance(), nullptr);
    EXPECT_TRUE(Shown(AlertDialog::Instance()));
    EXPECT_EQ(AlertDialog::Instance()->messageText->text, Constants::Message_NoVideo);

    // Dropping the callback without calling it is how a player reports that the video was not
    // watched to its end.
    RewardedVideo::InstallPlayer([](std::function<void()>) {}); // closed early
    shop->OnWatchVideoButtonClicked();
    rt.RunFor(0.4, 0.02);
    EXPECT_EQ(Coins(), 20);
}

TEST_F(CoinRewardsTest, TheShopClosedWhileItsRewardFliesKeepsTheBalanceExact) {
    SetCoins(5);
    RewardedVideo::InstallPlayer([](std::function<void()> rewarded) { rewarded(); });
    ShopDialog* shop = ShopDialog::Instance();
    Open(shop);
    shop->OnWatchVideoButtonClicked();
    shop->CollectReward();
    rt.RunFor(0.5, 0.02);
    // Half a second after collecting, the coins are still on their way when the shop closes.
    Manager().CloseDialog(shop);
    rt.RunFor(1, 0.02);
    // 5 + 50 = 55: closing the shop neither loses the reward nor pays it twice.
    EXPECT_EQ(Coins(), 55);
    Open(shop);
    EXPECT_FALSE(shop->IsRewardNoticeShown());
    EXPECT_EQ(shop->coinText->coinText->text, "55");
    // A second reward in the same shop shows that the interrupted one left nothing behind: 55 + 50
    // = 105, both saved and shown.
    shop->OnWatchVideoButtonClicked();
    shop->CollectReward();
    rt.RunFor(4, 0.02);
    EXPECT_EQ(Coins(), 105);
    EXPECT_EQ(shop->coinText->coinText->text, "105");
}

TEST_F(CoinRewardsTest, TheShopOpenedForAPriceSaysWhatIsMissingUntilTheRewardHasLanded) {
    SetCoins(80);
    RewardedVideo::InstallPlayer([](std::function<void()> rewarded) { rewarded(); });
    ShopDialog* shop = ShopDialog::Instance();
    shop->ShowForPrice(100);
    rt.RunFor(0.4, 0.02);
    ASSERT_TRUE(shop->shortNotice->gameObject()->activeSelf());
    // 100 asked less 80 saved leaves 20 missing.
    EXPECT_NE(shop->shortNotice->text.find("20 more"), std::string::npos) << shop->shortNotice->text;
    shop->OnWatchVideoButtonClicked();
    // The saved balance is already 80 + 50 = 130, above the price, yet the notice follows the
    // coins that have landed and still asks for 20.
    EXPECT_NE(shop->shortNotice->text.find("20 more"), std::string::npos) << "the reward has not landed yet";
    shop->CollectReward();
    rt.RunFor(4, 0.02);
    EXPECT_NE(shop->shortNotice->text.find("You have the 100 coins"), std::string::npos) << shop->shortNotice->text;
}

} // namespace
} // namespace vf
