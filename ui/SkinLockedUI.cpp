/*
 * Builds a pop-up notice whose whole timing lives in one animation clip, so no update code is
 * needed. Build creates the panel, padlock and two texts, puts a transparent CanvasGroup over them
 * and registers the clip under the trigger that Show fires later. Between showings the object
 * stays active and is hidden only by its alpha of 0.
 */
#include "ui/SkinLockedUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Animation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// The three phases run one after the other: 0.18 + 1.6 + 0.35 gives a clip of 2.13 seconds.
constexpr float kPopSeconds = 0.18f;
constexpr float kHoldSeconds = 1.6f;
constexpr float kFadeSeconds = 0.35f;

// Two tracks on the notice itself. Alpha reaches 1 at 0.18 s, holds until 1.78 s and is back at 0
// at 2.13 s. Scale starts at 0.6, overshoots to 1.08 at 0.126 s and settles at 1 by 0.18 s, so the
// text stands still while it is read.
AnimationClip ShowClip() {
    AnimationClip clip;
    clip.name = "Show";
    clip.length = kPopSeconds + kHoldSeconds + kFadeSeconds;
    AnimationTrack& alpha = clip.AddTrack("", "CanvasGroup.alpha");
    AnimationClip::AddKey(alpha, 0, 0.0f);
    AnimationClip::AddKey(alpha, kPopSeconds, 1.0f);
    AnimationClip::AddKey(alpha, kPopSeconds + kHoldSeconds, 1.0f);
    AnimationClip::AddKey(alpha, clip.length, 0.0f);
    AnimationTrack& scale = clip.AddTrack("", "localScale");
    AnimationClip::AddKey(scale, 0, 0.6f, KeyInterpolation::EaseInOut);
    AnimationClip::AddKey(scale, kPopSeconds * 0.7f, 1.08f, KeyInterpolation::EaseInOut);
    AnimationClip::AddKey(scale, kPopSeconds, 1.0f, KeyInterpolation::EaseInOut);
    return clip;
}

} // namespace

SkinLockedUI* SkinLockedUI::Build(RectTransform* parent) {
    BuildScope scope;
    RectTransform* notice = Widgets::MakeRect(parent, "skinLockedAnimation", {0.5f, 0.5f}, {0, 40}, {560, 96});
    Image* back = Widgets::AddImage(notice, Palette::Ink.WithAlpha(0.92f), 48);
    back->outlineWidth = 4;
    back->outlineColor = Palette::Gold;
    back->raycastTarget = false;
    Image* padlock = Widgets::AddImage(Widgets::MakeRect(notice, "Padlock", {0, 0.5f}, {26, 0}, {56, 56}), Color::White());
    padlock->drawing = MenuIcons::Padlock();
    padlock->raycastTarget = false;
    Widgets::AddTitle(Widgets::MakeRect(notice, "Title", {0, 1}, {100, -10}, {440, 44}), "THIS FACE IS LOCKED", 32,
                      Palette::Gold)
        ->alignment = TextAnchor::MiddleLeft;
    Widgets::AddText(Widgets::MakeRect(notice, "Hint", {0, 0}, {100, 10}, {440, 32}), "Choose an open face to play", 22,
                     Palette::Text, TextAnchor::MiddleLeft);
    // The group starts at alpha 0 because nothing else hides the notice before its first Show. It
    // must not block raycasts either: the object stays active while invisible and would otherwise
    // swallow clicks meant for the screen below.
    auto* group = notice->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* animator = notice->gameObject()->AddComponent<Animation>();
    animator->AddClip(ShowClip());
    // The trigger name has to match the one SkinLockedUI::Show sets.
    animator->AddTrigger("Show", "Show");
    auto* ui = notice->gameObject()->AddComponent<SkinLockedUI>();
    ui->animator = animator;
    return ui;
}

void SkinLockedUI::Show() {
    if (animator) animator->SetTrigger("Show");
}

} // namespace vf
