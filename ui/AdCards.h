// Puts the local ad network's ads on screen as the game's own full-screen cards: an interstitial
// that brings the game's other modes and arenas to mind, and a rewarded "video" that counts down.
// One for the run, installed in the ad network of the runtime when it is created; the cards are
// drawn over everything (dialogs, the loading cover) and kept across scene changes.
#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/services/AdPresenter.h"
#include "progression/Singleton.h"

namespace vf {

class GameObject;

class AdCards final : public Singleton<AdCards>, public AdPresenter {
public:
    static constexpr int kCanvasOrder = 2000;

    void InitAwake() override;
    void OnDestroy() override;

    void ShowInterstitial(float seconds, std::function<void()> closed) override;
    void ShowRewarded(float seconds, std::function<void()> earned, std::function<void()> closed) override;

    // The card on screen, or null.
    GameObject* Card() const { return card_.Get(); }

private:
    Ref<GameObject> card_;
    int nextPromo_ = 0; // the interstitials go through the promotions in turn
};

} // namespace vf
