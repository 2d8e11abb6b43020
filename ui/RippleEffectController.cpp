/*
 * Registers the ripple as a pass of the render system while enabled, and each frame sends it a
 * strength that fades once the press ends, with the pointer's place as a share of the screen.
 */
#include "ui/RippleEffectController.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/RippleEffect.h"
#include "platform/input/Input.h"

namespace vf {
namespace {

// The first finger (or the mouse) that is down now.
const Touch* PrimaryPointer() {
    for (const Touch& touch : Input::touches())
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return &touch;
    return nullptr;
}

} // namespace

void RippleEffectController::Awake() {
    if (!RippleMaterial) RippleMaterial = std::make_shared<RippleEffect>();
}

void RippleEffectController::OnEnable() {
    // Kept apart from RippleMaterial, so OnDisable removes the pass that was added even if the
    // public field has changed since.
    drawn_ = RippleMaterial;
    if (drawn_) RenderSystem::Of(Runtime::Current()).AddPass(drawn_.get());
}

void RippleEffectController::OnDisable() {
    if (!drawn_) return;
    if (Runtime* runtime = Runtime::CurrentOrNull())
        if (auto* render = runtime->Get<RenderSystem>()) render->RemovePass(drawn_.get());
    drawn_.reset();
}

void RippleEffectController::Update() {
    if (!RippleMaterial) return;
    const Touch* pointer = PrimaryPointer();
    if (pointer) {
        // Logged once a press, not every frame it is held.
        if (!held_) Log::Info("Ripple Mouse Clicked");
        Amount = MaxAmount;
        RippleMaterial->SetFloat("_CenterX", pointer->position.x / Input::kScreenWidth);
        RippleMaterial->SetFloat("_CenterY", pointer->position.y / Input::kScreenHeight);
    }
    held_ = pointer != nullptr;
    RippleMaterial->SetFloat("_Amount", Amount);
    // Lowered after it is sent, so with the defaults a held frame gets the full 50 and the frames
    // after release get 45, 40.5 and so on.
    Amount *= Friction;
}

} // namespace vf
