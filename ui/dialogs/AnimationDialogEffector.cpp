/*
 * Turns Open and Close into animation triggers and finishes the work when the clips report back.
 * Open parks the panel, activates the object and fires a trigger; the clip's end event then
 * reaches EndOpenAnimation or EndCloseAnimation through the subscription made in Awake. A closing
 * dialog therefore stays active until its close clip ends. AddClips must have put the clips on the
 * Animation beforehand, under the names the triggers use.
 */
#include "ui/dialogs/AnimationDialogEffector.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/AnimationClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/dialogs/Dialog.h"

namespace vf {
namespace {

constexpr float kFarAway = 10000;
constexpr const char* kEndOpen = "EndOpenAnimation";
constexpr const char* kEndClose = "EndCloseAnimation";

// Where the panel waits off screen before coming in from each direction, relative to its rest.
Vector2 OffScreen(int direction) {
    switch (direction) {
    case 1: return {-1400, 0}; // from the left
    case 2: return {1400, 0};  // from the right
    case 3: return {0, -900};  // from the bottom
    // Also taken by index 0 and by values outside 1 to 3.
    default: return {0, 900};  // from the top
    }
}

// Relies on the panel being the first child, so nothing may be inserted before it. Null when there
// is no child or the child has no RectTransform.
RectTransform* Panel(GameObject* dialog) {
    Transform* first = dialog->transform()->childCount() > 0 ? dialog->transform()->GetChild(0) : nullptr;
    return first ? first->gameObject()->GetComponent<RectTransform>() : nullptr;
}

} // namespace

void AnimationDialogEffector::Awake() {
    DialogEffectBase::Awake();
    // The subscription is made only here, so the Animation has to be on the object before this
    // effector wakes; otherwise the end events go unheard.
    if (Animation* ani = Ani())
        eventSubscription_ = ani->onEvent.Subscribe([this](const std::string& event) {
            if (event == kEndOpen) EndOpenAnimation();
            else if (event == kEndClose) EndCloseAnimation();
        });
}

void AnimationDialogEffector::OnDestroy() {
    // Reads the cached reference rather than calling Ani(), so teardown starts no new component
    // lookup.
    if (Animation* ani = _ani.Get()) ani->onEvent.Unsubscribe(eventSubscription_);
}

Animation* AnimationDialogEffector::Ani() {
    if (!_ani) _ani = GetComponent<Animation>();
    return _ani.Get();
}

void AnimationDialogEffector::Open() { DoOpen(showType); }

void AnimationDialogEffector::Close() { DoClose(); }

void AnimationDialogEffector::DoOpen(DialogShowType type) {
    // The panel waits far off screen until the animation brings it in.
    if (RectTransform* panel = Panel(gameObject())) panel->SetAnchoredPosition({0, kFarAway});
    gameObject()->SetActive(true);
    // Kept apart from showType, which may be changed for the next opening while this one is still
    // on screen; DoClose needs the direction actually used.
    showTypeIndex = static_cast<int>(type);
    if (Animation* ani = Ani()) ani->SetTrigger("Open" + std::to_string(showTypeIndex));
}

// Only starts the closing: OnCloseStart is raised now, OnCloseComplete when the clip's end event
// arrives.
void AnimationDialogEffector::DoClose() {
    if (dialog && dialog->OnCloseStart.HasSubscribers()) dialog->OnCloseStart.Raise(dialog.Get());
    if (Animation* ani = Ani()) ani->SetTrigger("Close" + std::to_string(showTypeIndex));
}

void AnimationDialogEffector::EndOpenAnimation() {
    if (!dialog) return;
    if (dialog->OnOpenComplete.HasSubscribers()) dialog->OnOpenComplete.Raise();
    dialog->OnDialogOpenComplete();
}

void AnimationDialogEffector::EndCloseAnimation() {
    // Deactivation comes before the event, so listeners find the dialog already hidden, and it
    // happens even if the dialog reference is empty.
    gameObject()->SetActive(false);
    if (dialog && dialog->OnCloseComplete.HasSubscribers()) dialog->OnCloseComplete.Raise();
}

void AnimationDialogEffector::AddClips(Animation* animation, RectTransform* panel, Vector2 panelRest) {
    animation->useUnscaledTime = true;
    const std::string path = panel ? panel->gameObject()->name() : "";
    const bool backdrop = animation->gameObject()->GetComponent<Image>() != nullptr;
    // The backdrop's alpha is sampled now and baked into the clips, so changing the image's colour
    // later does not change where the fade ends.
    const float backdropAlpha = backdrop ? animation->gameObject()->GetComponent<Image>()->color.a : 0;
    for (int direction = 0; direction < 4; ++direction) {
        // With a rest of (0, -21), direction 0 starts at (0, 879) and direction 1 at (-1400, -21).
        const Vector2 away = panelRest + OffScreen(direction);
        for (bool opening : {true, false}) {
            AnimationClip clip;
            clip.name = (opening ? "Open" : "Close") + std::to_string(direction);
            clip.length = opening ? kOpenSeconds : kCloseSeconds;
            const Vector2 from = opening ? away : panelRest, to = opening ? panelRest : away;
            // Both axes get keys even when one doesn't move: DoOpen parks the panel at y 10000, so
            // a slide from the side must also bring y back to its rest.
            for (int axis : {0, 1}) {
                AnimationTrack& track =
                    clip.AddTrack(path, axis == 0 ? "RectTransform.anchoredPosition.x" : "RectTransform.anchoredPosition.y");
                const float a = axis == 0 ? from.x : from.y, b = axis == 0 ? to.x : to.y;
                AnimationClip::AddKey(track, 0, a, KeyInterpolation::EaseInOut);
                AnimationClip::AddKey(track, clip.length, b, KeyInterpolation::EaseInOut);
            }
            if (backdrop) {
                AnimationTrack& fade = clip.AddTrack("", "Image.alpha");
                AnimationClip::AddKey(fade, 0, opening ? 0.0f : backdropAlpha);
                AnimationClip::AddKey(fade, clip.length, opening ? backdropAlpha : 0.0f);
            }
            clip.AddEvent(clip.length, opening ? kEndOpen : kEndClose);
            animation->AddClip(std::move(clip));
            // The clip has been moved from by now, so its name is built again instead of being
            // read from it.
            animation->AddTrigger((opening ? "Open" : "Close") + std::to_string(direction),
                                  (opening ? "Open" : "Close") + std::to_string(direction));
        }
    }
}

} // namespace vf
