// An on-screen button that fires the shown weapon's skill: pressing it raises
// OnWeaponTriggerButtonClick and hides the button until Active() shows it again. Kept for screens
// that want a skill button; the fight screen fires skills from the sticks and never shows it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace vf {

class Button;

class WeaponTriggerController final : public Component {
public:
    static inline thread_local Event<> OnWeaponTriggerButtonClick;
    static inline thread_local WeaponTriggerController* Instance = nullptr;

    Ref<Button> activeSkillButton;

    void Awake() override;
    void OnDestroy() override;

    void Active();
    void DeActive();
    void OnClick();

private:
    Ref<Button> subscribed_; // the button listened to, which may go first
    int clickSubscription_ = 0;
};

} // namespace vf
