// The skill is ready: its cue shows until the weapon's fighter lets go of the stick (a person) or
// a few random steps have passed (the computer); then the skill goes active.
#pragma once

#include "platform/core/Math.h"
#include "weapons/skill/SkillStateBase.h"

namespace vf {

class WeaponWaitActive final : public SkillStateBase {
public:
    explicit WeaponWaitActive(WeaponSkill* weapon);

    bool Touching = false;
    Vector2 direction;
    bool firstTouched = false; // a person must touch the stick once before a release counts
    int Tick = 0;
    int AiRandomActiveTick = 0;

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
};

} // namespace vf
