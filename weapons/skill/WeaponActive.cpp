/*
 * Starts the skill on entry, ends it on exit and counts the steps between; a duration of 3 leaves
 * on the third update.
 */
#include "weapons/skill/WeaponActive.h"

#include "core/match/MatchStats.h"
#include "platform/core/TypeName.h"
#include "weapons/skill/WeaponNormal.h"
#include "weapons/skill/WeaponSkill.h"

namespace vf {

WeaponActive::WeaponActive(WeaponSkill* weapon) : SkillStateBase(weapon, vf::TypeName<WeaponActive>()) {}

void WeaponActive::OnEnter() {
    TimeLifeTick = 0;
    // The count takes true for fighter 2, hence the negation.
    MatchStats::SkillFired(!Weapon->IsLeftPlayer);
    Weapon->ActiveSkill();
}

void WeaponActive::OnExit() { Weapon->DeActiveSkill(); }

void WeaponActive::OnUpdate() {
    ++TimeLifeTick;
    if (TimeLifeTick >= Weapon->SkillDurationTick) Weapon->ChangeState(Weapon->normalState.get());
}

} // namespace vf
