// The skill at work for SkillDurationTick steps, then back to its reload.
#pragma once

#include "weapons/skill/SkillStateBase.h"

namespace vf {

class WeaponActive final : public SkillStateBase {
public:
    explicit WeaponActive(WeaponSkill* weapon);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
};

} // namespace vf
