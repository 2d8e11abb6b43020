/*
 * Counts updates from zero on each entry and passes the weapon to its wait state once the count
 * reaches CoolDownTick; a value of 0 or 1 leaves on the first update.
 */
#include "weapons/WeaponNormal.h"

#include "platform/core/TypeName.h"
#include "weapons/WeaponSkill.h"
#include "weapons/WeaponWaitActive.h"

namespace vf {

WeaponNormal::WeaponNormal(WeaponSkill* weapon) : SkillStateBase(weapon, vf::TypeName<WeaponNormal>()) {}

void WeaponNormal::OnEnter() { TimeLifeTick = 0; }

void WeaponNormal::OnUpdate() {
    ++TimeLifeTick;
    if (TimeLifeTick >= Weapon->CoolDownTick) Weapon->ChangeState(Weapon->waitState.get());
}

} // namespace vf
