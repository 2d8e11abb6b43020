/*
 * Turns the readiness cue on at entry and off at exit, and in between watches for the moment to
 * fire: a step count for the computer, a touch followed by a release for a person.
 */
#include "weapons/skill/WeaponWaitActive.h"

#include "core/control/FighterStick.h"
#include "core/sticks/JoystickBase.h"
#include "platform/core/Random.h"
#include "platform/core/TypeName.h"
#include "weapons/skill/ActiveEffectBase.h"
#include "weapons/skill/WeaponActive.h"
#include "weapons/skill/WeaponSkill.h"

namespace vf {

WeaponWaitActive::WeaponWaitActive(WeaponSkill* weapon) : SkillStateBase(weapon, vf::TypeName<WeaponWaitActive>()) {}

void WeaponWaitActive::OnEnter() {
    if (Weapon->activeEffect) Weapon->activeEffect->Active();
    direction = {};
    firstTouched = false;
    Tick = 0;
    AiRandomActiveTick = Random::Range(5, 10);
}

void WeaponWaitActive::OnExit() {
    if (Weapon->activeEffect) Weapon->activeEffect->DeActive();
}

void WeaponWaitActive::OnUpdate() {
    // The stick is read for the computer too, though only a person's release counts.
    JoystickBase* stick = FighterStick::For(!Weapon->IsLeftPlayer);
    Touching = stick && stick->IsTouching;
    direction = stick ? stick->inputVector.xy() : Vector2{};

    if (Weapon->IsAI) {
        ++Tick;
        // The count must exceed the draw, so a draw of 5 fires on the sixth step.
        if (Tick > AiRandomActiveTick) {
            Weapon->ChangeState(Weapon->activeState.get());
            Tick = 0;
        }
        return;
    }
    // Without this mark a stick already at rest on entry would count as a release at once.
    if (Touching) firstTouched = true;
    else if (!firstTouched) return;
    // A finger resting at the stick's centre still touches it, so the zero vector alone is not
    // enough.
    if (direction.Magnitude() == 0 && !Touching) Weapon->ChangeState(Weapon->activeState.get());
}

} // namespace vf
