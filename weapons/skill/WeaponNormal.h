// The skill's reload: after CoolDownTick steps the weapon waits for its release.
#pragma once

#include "weapons/skill/SkillStateBase.h"

namespace vf {

class WeaponNormal final : public SkillStateBase {
public:
    explicit WeaponNormal(WeaponSkill* weapon);

    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace vf
