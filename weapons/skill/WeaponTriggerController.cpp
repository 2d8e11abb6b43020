/*
 * Shows or hides a skill button and turns its click into a static event, with Instance pointing at
 * the controller that woke last.
 */
#include "weapons/skill/WeaponTriggerController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace vf {

void WeaponTriggerController::Awake() {
    Instance = this;
    DeActive();
    if (!activeSkillButton) return;
    // Kept apart from activeSkillButton, so that OnDestroy unsubscribes from this same button even
    // if that field is changed later.
    subscribed_ = activeSkillButton;
    clickSubscription_ = activeSkillButton->onClick.Subscribe([this] { OnClick(); });
}

void WeaponTriggerController::OnDestroy() {
    if (Button* button = subscribed_.Get()) button->onClick.Unsubscribe(clickSubscription_);
    // A controller that woke later may have replaced this one and must stay reachable.
    if (Instance == this) Instance = nullptr;
}

void WeaponTriggerController::Active() {
    if (activeSkillButton) activeSkillButton->gameObject()->SetActive(true);
}

void WeaponTriggerController::DeActive() {
    if (activeSkillButton) activeSkillButton->gameObject()->SetActive(false);
}

void WeaponTriggerController::OnClick() {
    Log::Info("ONCLICK WeaponTriggerController ");
    if (OnWeaponTriggerButtonClick.HasSubscribers()) OnWeaponTriggerButtonClick.Raise();
    DeActive();
}

} // namespace vf
