// The rewarded "video" as the game's own full-screen card: a countdown over a panning arena, which
// the player watches to the end for the reward or closes early for nothing. At the end the card
// tells the ad network the reward was earned, shows it for a moment and goes by itself (or on a
// tap); closed early (its close control or the back key) it tells only that it closed. Unscaled
// time: game time stands still under an ad.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace vf {

class Image;
class RectTransform;
class Text;
class Transform;

// The card takes a tap anywhere itself, so keys and pads find only its close control.
class RewardedCard final : public Component, public IPointerClickHandler {
public:
    // How long the earned reward stays on the card before it goes.
    static constexpr float kEarnedSeconds = 1.5f;

    Ref<Text> titleText;
    Ref<Text> countdownText;
    Ref<Text> noteText;
    Ref<Image> progressBar;
    Ref<RectTransform> scenery;

    static RewardedCard* Build(Transform* parent, float seconds, std::function<void()> earned,
                               std::function<void()> closed);

    void Update() override;
    // Once the reward is in, a tap anywhere takes the card away.
    void OnPointerClick(PointerEventData& data) override;
    void OnDestroy() override;
    // Closes the card; before the end of the video this forgoes the reward.
    void Close();

    bool Earned() const { return earnedDone_; }
    float SecondsLeft() const { return left_; }

private:
    void Refresh();
    void Earn();

    int64_t builtFrame_ = -1;
    float seconds_ = 1;
    float left_ = 1;
    float earnedLeft_ = kEarnedSeconds;
    bool earnedDone_ = false;
    std::function<void()> earned_;
    std::function<void()> closed_;
};

} // namespace vf
