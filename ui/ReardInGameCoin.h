// The Single match's win reward, on the victory text: Delay seconds after the text appears, the
// reward shown under "YOU WIN!" flies to the coin counter as WinMatchCoin / priceFlyCoin coins of
// priceFlyCoin each (a remainder is not paid). The shown reward counts down as each coin leaves
// and the saved balance rises as each lands, written to the store at once.
//
// It pays once each time its object is shown. Shares not landed yet when the object goes (the
// scene changes, the match replays) are paid then, so a coin is never lost or paid twice.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class RectTransform;
class RoyalCollectingController;
class Text;

class ReardInGameCoin final : public Component {
public:
    Ref<Text> rewardText;
    Ref<RoyalCollectingController> collecting;
    float Delay = 1; // seconds of game time

    struct Parts {
        GameObject* root = nullptr; // the victory text, hidden until the match is won
        RectTransform* title = nullptr;
    };
    // The victory text on the fight's canvas: title, reward, the coin counter the coins fly to.
    static Parts Build(RectTransform* canvas);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shares not paid yet.
    int SharesOwed() const { return count_; }

private:
    Routine Reward();
    void PayShare();
    // In one write.
    void PayRest();

    int coin_ = 0;  // the reward shown
    int count_ = 0; // shares still to pay
    int share_ = 0; // coins per share
};

} // namespace vf
