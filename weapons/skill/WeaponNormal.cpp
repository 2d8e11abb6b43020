/*
 * Counts physics steps from zero on each entry and moves the weapon to its wait state once the
 * count reaches CoolDownTick, 500 by default.
 */
#include "weapons/skill/WeaponNormal.h"

#include "platform/core/TypeName.h"
#include "weapons/skill/WeaponSkill.h"
#include "weapons/skill/WeaponWaitActive.h"

namespace vf {

WeaponNormal::WeaponNormal(WeaponSkill* weapon) : SkillStateBase(weapon, vf::TypeName<WeaponNormal>()) {}

void WeaponNormal::OnEnter() { TimeLifeTick = 0; }

void WeaponNormal::OnUpdate() {
    ++TimeLifeTick;
    if (TimeLifeTick >= Weapon->CoolDownTick) Weapon->ChangeState(Weapon->waitState.get());
}

} // namespace vf
