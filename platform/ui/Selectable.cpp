/*
 * Counts pointers and focus, derives one state from them and shows it as a tint and a drawing
 * scale. The pointer and focus handlers change a count or flag and call ShowState, which sets up a
 * fade when the state or its colour changed; Update then calls it again, advances the fade and
 * steps the spring. The counts must go back to zero on disable, since state() reads them directly.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace vf {
namespace {

// A quick, slightly bouncy spring: the squash is visible in the first frame and settles in ~0.2 s.
constexpr float kSpringFrequency = 38.0f; // rad/s
constexpr float kSpringDamping = 0.45f;   // fraction of critical damping
// Long frames are cut into steps this small to keep the spring stable; a 60 Hz frame takes about
// four.
constexpr float kMaxSpringStep = 1.0f / 240.0f;

} // namespace

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Selectable::targetGraphic() const { return target_.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic given up goes back to white, or it would keep the last tint.
    if (Graphic* old = target_.Get(); old && old != graphic) old->SetTint(Color::White());
    target_ = graphic;
    ShowState(true);
}

Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    // Confirm presses the focused control with no pointer over it.
    if (pointersDown_ > 0 && (pointersInside_ > 0 || focused_)) return State::Pressed;
    // A finger held down but slid off the control counts for nothing here unless the control has
    // focus.
    if (pointersInside_ > 0 || focused_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::ColorFor(State s) const {
    switch (s) {
    case State::Normal: return colors.normal;
    case State::Highlighted: return colors.highlighted;
    case State::Pressed: return colors.pressed;
    case State::Disabled: return colors.disabled;
    }
    return colors.normal;
}

void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
    if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ShowState(true); }

void Selectable::OnDisable() {
    // The event system does not talk to inactive objects, so exits and releases would be missed.
    pointersInside_ = 0;
    pointersDown_ = 0;
    scale_ = 1;
    scaleVelocity_ = 0;
    if (auto* rt = GetComponent<RectTransform>()) rt->SetVisualScale(1);
    ShowState(true);
}

void Selectable::ShowState(bool instant) {
    State s = state();
    Graphic* graphic = target_.Get();
    Color target = ColorFor(s);
    // Comparing the colour too catches a change to colors while the state stays the same.
    if (!instant && s == shown_ && fadeTo_ == target) return;
    shown_ = s;
    // Starts from the tint on show, so a fade broken off halfway goes on without a jump.
    fadeFrom_ = graphic ? graphic->tint() : target;
    fadeTo_ = target;
    fadeElapsed_ = 0;
    // Pressing shows at once; letting go and the other changes fade.
    fadeDuration_ = (instant || s == State::Pressed) ? 0 : colors.fadeDuration;
    if (graphic && fadeDuration_ <= 0) graphic->SetTint(target);
}

void Selectable::Update() {
    float dt = Runtime::Current().unscaledDeltaTime();
    // SetInteractable only stores its flag, so the state is worked out anew each frame to pick it
    // up.
    ShowState(false);
    if (Graphic* graphic = target_.Get(); graphic && fadeDuration_ > 0 && fadeElapsed_ < fadeDuration_) {
        fadeElapsed_ = std::min(fadeElapsed_ + dt, fadeDuration_);
        graphic->SetTint(Color::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration_));
    }
    StepSpring(dt);
}

void Selectable::StepSpring(float dt) {
    float target = state() == State::Pressed ? pressedScale : 1.0f;
    if (scale_ == target && scaleVelocity_ == 0) return;
    while (dt > 0) {
        float step = std::min(dt, kMaxSpringStep);
        float accel = -kSpringFrequency * kSpringFrequency * (scale_ - target) -
                      2 * kSpringDamping * kSpringFrequency * scaleVelocity_;
        scaleVelocity_ += accel * step;
        scale_ += scaleVelocity_ * step;
        dt -= step;
    }
    // Snaps to exact rest, which the early return above tests for.
    if (std::fabs(scale_ - target) < 1e-4f && std::fabs(scaleVelocity_) < 1e-3f) {
        scale_ = target;
        scaleVelocity_ = 0;
    }
    if (auto* rt = GetComponent<RectTransform>()) rt->SetVisualScale(scale_);
}

void Selectable::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    ShowState(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    ++pointersDown_;
    ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // A release may arrive for a press that OnPointerDown ignored while disabled, so the count
    // stops at zero.
    pointersDown_ = std::max(0, pointersDown_ - 1);
    ShowState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ++pointersInside_;
    ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointersInside_ = std::max(0, pointersInside_ - 1);
    ShowState(false);
}

} // namespace vf
