// The coin shop: the balance, and coins for watching a rewarded video. A watched video pays
// kVideoReward at once (written to the store); the reward notice then shows the amount, and its
// back action (COLLECT, or the back key) flies 10 coins from it into the shop's balance, which
// counts the amount up as they land while the notice counts it down; then the store is flushed
// and the notice closes. The flight only shows coins already paid, so nothing is lost if it is cut.
//
// Opened with a price the player cannot pay (a face to unlock), it says what is missing.
#pragma once

#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class CoinText;
class GameObject;
class RoyalCollectingController;
class Text;
class Transform;

class ShopDialog final : public DialogOf<ShopDialog> {
public:
    static constexpr int kVideoReward = 50;
    static constexpr int kNoticeCoins = 10;

    Ref<Button> watchVideoButton;
    Ref<CoinText> coinText;         // the shop's balance, where the reward lands
    Ref<Text> shortNotice;          // what a price asked for is missing
    Ref<GameObject> rewardNotice;   // the coin reward notice
    Ref<Text> rewardAmountText;
    Ref<Button> collectButton;
    Ref<RoyalCollectingController> collecting;

    static ShopDialog* Build(Transform* parent);

    // Shows the shop saying the player is short of `price` coins.
    void ShowForPrice(int price);

    void OnWatchVideoButtonClicked();
    void WatchVideoComplete();
    // The notice's back action: the reward flies into the balance, then the notice closes.
    void CollectReward();
    bool IsRewardNoticeShown() const;

    void Open() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowRewardNotice(int amount);
    void ShowNoticeAmount();
    void OnCoinLaunched(int share);
    void OnCoinLanded(int share);
    void FinishReward();
    // The balance shown and what a price asked for still misses.
    void RefreshBalance();
    void ShowShortfall();

    ClickListeners listeners_;
    int pendingPrice_ = 0; // asked for by the next opening
    int neededPrice_ = 0;  // said by the shown shop
    int noticeAmount_ = 0; // the notice's amount still shown
    int launchesLeft_ = 0;
    int landingsLeft_ = 0;
    bool flying_ = false;
    int coinSubscription_ = 0;
};

} // namespace vf
