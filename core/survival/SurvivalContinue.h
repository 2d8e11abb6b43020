// The one continue of a Survival run: a small prompt over the fight ("CONTINUE?" with a Watch
// video button and a No thanks button). Watching the video (ShowRewardedVideo) rescues the player
// with full health; declining, or a video that was not watched to the end, ends the run.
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

    // The rewarded video the continue pays with. The game has no ad service yet, so the video is
    // granted at once; this is the one place an ad service plugs into.
    static void ShowRewardedVideo(const std::function<void(bool watched)>& done);

    // Builds the prompt (hidden) on its own canvas over the fight.
    static SurvivalContinue* Build();

    void Open();
    bool IsOpen() const;
    // The player's answer, as the buttons give it: watch the video (then rescued if watched) or not.
    void Answer(bool watch);


private:
    void Finish(bool watched);
    bool answered_ = true;
};

} // namespace vf
