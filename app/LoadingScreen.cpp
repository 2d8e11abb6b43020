/*
 * Builds the loading cover once, hidden, and returns the LoadingElement that controls it.
 * Everything visible sits under one object with a CanvasGroup, so the two fade clips only have to
 * animate a single alpha. The children are made from back to front: backdrop, glow, ground and
 * streaks, runner, then the texts.
 */
#include "app/LoadingScreen.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/Animation.h"
#include "platform/graphics/AnimationClip.h"
#include "platform/graphics/Art.h"
#include "platform/graphics/SkeletonAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Text.h"
#include "services/LoadingDots.h"
#include "services/LoadingElement.h"
#include "services/LoadingStickmanAnimation.h"
#include "services/Skeletons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// Two keys make one eased ramp: from 0, to 1 and 0.25 seconds turn the cover from invisible to
// opaque in a quarter of a second. The clip's length must match the time of its last key, or the
// ramp is cut off or followed by a pause.
AnimationClip Fade(const std::string& name, float from, float to, float seconds) {
    AnimationClip clip;
    clip.name = name;
    clip.length = seconds;
    AnimationTrack& track = clip.AddTrack("", "CanvasGroup.alpha");
    AnimationClip::AddKey(track, 0, from, KeyInterpolation::EaseInOut);
    AnimationClip::AddKey(track, seconds, to, KeyInterpolation::EaseInOut);
    return clip;
}

} // namespace

LoadingElement* LoadingScreen::Build(Transform* parent) {
    RectTransform* canvas = Widgets::MakeCanvas("LoadingCanvas", 1000);
    canvas->transform()->SetParent(parent, false);

    RectTransform* screen = Widgets::MakeFill(canvas, "LoadingScreen");
    GameObject* go = screen->gameObject();
    auto* group = go->AddComponent<CanvasGroup>();
    // Equal to the first key of the fade-in, so the cover does not flash at full strength before
    // the clip starts.
    group->alpha = 0;
    auto* ani = go->AddComponent<Animation>();
    // Lets the fades run at normal speed even while game time is slowed or stopped.
    ani->useUnscaledTime = true;
    auto* element = go->AddComponent<LoadingElement>();
    element->ani = ani;
    // The clips take their names from the element's own fields, so the element must be added first
    // and can find them by those names.
    ani->AddClip(Fade(element->fadeInClip, 0, 1, 0.25f));
    ani->AddClip(Fade(element->fadeOutClip, 1, 0, 0.3f));

    // The cover itself blocks touches on whatever is loading underneath.
    Widgets::AddImage(Widgets::MakeFill(screen, "Backdrop"), Palette::Night);
    RectTransform* glow = Widgets::MakeRect(screen, "Glow", {0.5f, 0.5f}, {0, -10}, {760, 380});
    // Decoration leaves touches alone; catching them is the backdrop's job.
    Widgets::AddImage(glow, Palette::Dusk.WithAlpha(0.55f), 190)->raycastTarget = false;

    RectTransform* ground = Widgets::MakeRect(screen, "Ground", {0.5f, 0.5f}, {0, -64}, {420, 8});
    Widgets::AddImage(ground, Palette::Muted.WithAlpha(0.45f), 4)->raycastTarget = false;
    // Each streak is further left, lower, shorter and fainter than the one before: the first is at
    // {-150, 20}, 90 wide with alpha 0.5, the third at {-210, -48}, 50 wide with alpha 0.26.
    for (int i = 0; i < 3; ++i) {
        float k = static_cast<float>(i);
        RectTransform* streak = Widgets::MakeRect(screen, "Streak" + std::to_string(i), {0.5f, 0.5f},
                                                  {-150.0f - 30.0f * k, 20.0f - 34.0f * k}, {90.0f - 20.0f * k, 7});
        Widgets::AddImage(streak, Palette::Blue.WithAlpha(0.5f - 0.12f * k), 3.5f)->raycastTarget = false;
    }

    RectTransform* runner = Widgets::MakeRect(screen, "Runner", {0.5f, 0.5f}, {0, 20}, {170, 170});
    // One skeleton is shared by the three components on this object: the graphic draws it and
    // LoadingStickmanAnimation is given the names to play, which must exist in the stickman
    // skeleton.
    auto* skeleton = runner->gameObject()->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton(Skeletons::Stickman());
    auto* graphic = runner->gameObject()->AddComponent<SkeletonGraphic>();
    graphic->skeleton = skeleton;
    graphic->raycastTarget = false;
    graphic->bodyColor = Palette::Blue;
    auto* runnerAnimation = runner->gameObject()->AddComponent<LoadingStickmanAnimation>();
    runnerAnimation->ske = skeleton;
    runnerAnimation->animations = {"run", "flip", "run", "punch", "jump"};

    RectTransform* word = Widgets::MakeRect(screen, "Label", {0.5f, 0.5f}, {0, -118}, {400, 60});
    Text* label = Widgets::AddTitle(word, "LOADING", 44);
    label->alignment = TextAnchor::MiddleLeft;
    word->SetAnchoredPosition({88, -118}); // left-aligned from a fixed spot, so the dots do not shift it
    RectTransform* tipRect = Widgets::MakeRect(screen, "Tip", {0.5f, 0}, {0, 60}, {900, 40});
    Text* tip = Widgets::AddText(tipRect, "", 22, Palette::Muted);
    auto* dots = go->AddComponent<LoadingDots>();
    dots->label = label;
    dots->tip = tip;
    dots->tips = {
        "Tip: hold the stick straight up to charge a jump.",
        "Tip: hold the stick straight down to raise a shield.",
        "Tip: push the stick hard, then let go to fire your weapon's skill.",
        "Tip: a hit on the head hurts more than one on an arm.",
        "Tip: stay away from glowing hazards - one touch ends the match.",
    };

    // Switched off last, once everything is wired, so the cover neither shows nor blocks touches
    // until it is activated.
    go->SetActive(false);
    return element;
}

} // namespace vf
