/*
 * Builds a ring of dots once and recolours and rescales them on each Update from the clock alone.
 * No phase is stored between frames, so a skipped frame or a re-opening needs no reset. Build
 * fills `dots_` in ring order, and Update relies on that index to tell how far each dot trails the
 * bright one.
 */
#include "ui/dialogs/AdsLoadingDialog.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"

namespace vf {
namespace {
constexpr float kTwoPi = 6.28318531f;
constexpr float kRingRadius = 46;
} // namespace

AdsLoadingDialog* AdsLoadingDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "AdsLoadingDialog", {520, 330}, "LOADING", Palette::Blue);
    auto* dialog = frame.root->gameObject()->AddComponent<AdsLoadingDialog>();
    dialog->showAlone = false;
    dialog->UsingBlack = false;
    RectTransform* spinner = frame.Place("Spinner", {0, 20}, {2 * kRingRadius + 30, 2 * kRingRadius + 30});
    for (int i = 0; i < kDots; ++i) {
        // Sine goes to x and cosine to y, so dot 0 sits at the top and indices run clockwise: dot
        // 2 has a quarter turn and lands at (46, 0).
        const float angle = kTwoPi * static_cast<float>(i) / kDots;
        RectTransform* dot = Widgets::MakeRect(spinner, "Dot" + std::to_string(i), {0.5f, 0.5f},
                                               {kRingRadius * std::sin(angle), kRingRadius * std::cos(angle)}, {24, 24});
        dot->SetPivot({0.5f, 0.5f});
        Image* image = Widgets::AddImage(dot, Palette::Gold, 12);
        image->raycastTarget = false;
        dialog->dots_.emplace_back(image);
    }
    frame.AddMessage("Message", "Getting a video ready...", {0, -100}, {460, 40}, 26);
    frame.AddInstant();
    return dialog;
}

void AdsLoadingDialog::Update() {
    // The bright dot goes round clockwise; the ones behind it fade like a tail.
    const float lap = std::fmod(Time::unscaledTime() / kTurnSeconds, 1.0f) * kDots;
    // Adding kDots keeps the fmod argument positive for dots ahead of the bright one. At a quarter
    // lap `lap` is 2: dot 2 is 0 behind (glow 1, alpha 1, scale 1.05), dot 1 is 1 behind (glow
    // 0.875, alpha about 0.81), and dot 3 is 7 behind (glow 0.125, alpha about 0.21).
    for (int i = 0; i < static_cast<int>(dots_.size()); ++i) {
        Image* dot = dots_[static_cast<size_t>(i)].Get();
        if (!dot) continue;
        const float behind = std::fmod(lap - static_cast<float>(i) + kDots, static_cast<float>(kDots));
        const float glow = 1 - behind / kDots;
        dot->color = Palette::Gold.WithAlpha(0.2f + 0.8f * glow * glow);
        dot->GetComponent<RectTransform>()->SetVisualScale(0.7f + 0.35f * glow);
    }
}

} // namespace vf
