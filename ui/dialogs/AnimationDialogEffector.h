// Slides a dialog's panel in from a direction and out the way it came, with its backdrop fading:
// the animation on the same object plays "Open0".."Open3" / "Close0".."Close3", whose clips end by
// calling EndOpenAnimation / EndCloseAnimation (AddClips builds them). Runs on unscaled time, so it
// works in a paused fight.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/dialogs/DialogEffectBase.h"
#include "ui/dialogs/DialogShowType.h"

namespace vf {

class Animation;
class RectTransform;

class AnimationDialogEffector final : public DialogEffectBase {
public:
    // The direction of the next opening (pickers set it before showing).
    DialogShowType showType = DialogShowType::FromTop;
    // The direction of the current opening, used again to close.
    int showTypeIndex = 0;

    static constexpr float kOpenSeconds = 0.22f;
    static constexpr float kCloseSeconds = 0.16f;

    void Open() override;
    void Close() override;
    void DoOpen(DialogShowType type);
    void DoClose();
    void EndOpenAnimation();
    void EndCloseAnimation();
    Animation* Ani();

    // The eight clips for a dialog whose first child is its panel and whose own image (if any)
    // is the backdrop; panelRest is where the panel sits once shown.
    static void AddClips(Animation* animation, RectTransform* panel, Vector2 panelRest);

    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Animation> _ani;
    int eventSubscription_ = 0;
};

} // namespace vf
