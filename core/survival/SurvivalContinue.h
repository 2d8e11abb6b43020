// The one continue of a Survival run: a small prompt over the fight ("CONTINUE?" with a Watch
// video button and a No thanks button). A rewarded video watched to its end rescues the player
// with full health; declining ends the run. A video closed early, or none to watch (the ad pacing
// tells the player), leaves the prompt up, so the player can try again or decline.
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace vf {

class Button;
class GameObject;

class SurvivalContinue final : public Component {
public:
    // The prompt of the current fight scene (empty once that scene is gone).
    static inline thread_local Ref<SurvivalContinue> Instance;

    Ref<Button> watchButton;
    Ref<Button> skipButton;
    // Raised once per offer: true when the video was watched.
    Event<bool> OnContinueComplete;

    // The rewarded video the continue pays with, through the ad pacing: `watched` is called only
    // when the video was watched to its end.
    static void ShowRewardedVideo(std::function<void()> watched);

    // Builds the prompt (hidden) on its own canvas over the fight.
    static SurvivalContinue* Build();

    void Open();
    bool IsOpen() const;
    // The player's answer, as the buttons give it: watch the video (rescued once it is watched)
    // or not.
    void Answer(bool watch);
    // Closes the prompt with the outcome (true: the video was watched), once per offer.
    void Complete(bool watchedVideo);


private:
    bool answered_ = true;
};

} // namespace vf
