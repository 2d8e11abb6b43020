// The interstitial as the game's own full-screen card: one of the game's modes or a row of its
// arenas, with a bar running down its time. It goes when the time is up, on a tap anywhere, or on
// the back key, and then tells the ad network once. Its time is unscaled: game time stands still
// under an ad.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace vf {

class Image;
class Text;
class Transform;

// The card takes a tap anywhere itself, so keys and pads find only its close control.
class InterstitialCard final : public Component, public IPointerClickHandler {
public:
    // The promotions the cards go through in turn.
    static constexpr int kPromos = 3;

    Ref<Image> timeBar;
    Ref<Text> timeText;

    // A card for promotion `promo` (taken modulo kPromos) under parent, closing after `seconds`.
    static InterstitialCard* Build(Transform* parent, int promo, float seconds, std::function<void()> closed);

    void Update() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDestroy() override;
    // Takes the card off the screen (once).
    void Close();

    float SecondsLeft() const { return left_; }

private:
    void Refresh();

    int64_t builtFrame_ = -1;
    float seconds_ = 1;
    float left_ = 1;
    std::function<void()> closed_;
};

} // namespace vf
