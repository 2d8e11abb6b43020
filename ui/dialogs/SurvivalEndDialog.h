// The results of a Survival run: how many opponents were beaten, the best result, and the reward
// (10 coins per opponent) paid with five flying coins once the dialog is in view; Home or Replay.
// Coins still in flight when the player leaves are paid at once, so every run pays exactly its
// reward. The match opens it with Open (it is not on the dialog stack: the back key leaves it).
#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class RoyalCollectingController;
class Text;
class Transform;

class SurvivalEndDialog final : public DialogOf<SurvivalEndDialog> {
public:
    static constexpr int kFlyingCoins = 5;
    static constexpr float kPayoutDelay = 0.75f;

    Ref<Button> homeButton;
    Ref<Button> replayButton;
    Ref<Text> bestText;
    Ref<Text> scoreText;
    Ref<Text> rewardText;
    Ref<RoyalCollectingController> royalCollecting;
    int killNumber = 0;
    int SaveCoin = 0;

    // The coins' flight from the reward to the coin counter on the panel (the coin-collect
    // effect): `launched` as each coin leaves, `landed` as each arrives (and once more after the
    // last, which pays nothing). Without the effect the reward is paid at once.
    void FlyRewardCoins(int coins, std::function<void()> launched, std::function<void()> landed);

    static SurvivalEndDialog* Build(Transform* parent);

    void SetInformation(int bestScore, int kills);
    void OnDialogOpenComplete() override;
    void OnHomeClicked();
    void OnReplayButtonClicked();

    void Start() override;
    void OnDestroy() override;

private:
    Routine PayAfter(float seconds, int share);
    // Adds what is still unpaid to the coins, once.
    void PayTheRest();

    ClickListeners listeners_;
    int coinsLeftToPay_ = 0;
    int shownReward_ = 0;
};

} // namespace vf
