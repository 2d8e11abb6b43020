// A weapon whose skill runs a reload / ready / active cycle (the magnifier, the paper fan): after
// CoolDownTick steps the skill is ready and shows its cue; a person fires it by letting go of the
// stick, the computer a few steps later by itself; it then stays active for SkillDurationTick
// steps. The runtime drives it once per physics step; disabled, the cycle holds where it is.
#pragma once

#include <memory>

#include "core/match/SkillSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class ActiveEffectBase;
class PlayerDirection;
class SkillStateBase;
class WeaponActive;
class WeaponNormal;
class WeaponWaitActive;

class WeaponSkill : public Component, public SkillSource {
public:
    WeaponSkill();
    ~WeaponSkill() override;

    int CoolDownTick = 500;
    int SkillDurationTick = 200;
    bool IsLeftPlayer = true; // false on fighter 2's copy
    Ref<ActiveEffectBase> activeEffect; // the readiness cue
    std::unique_ptr<WeaponNormal> normalState;
    std::unique_ptr<WeaponWaitActive> waitState;
    std::unique_ptr<WeaponActive> activeState;
    bool IsAI = false;
    SkillStateBase* currentState = nullptr;
    // Fighter 1's steering: when the simulator's autopilot drives it, the skill fires by itself.
    Ref<PlayerDirection> fighterDirection;

    virtual void ActiveSkill() = 0;
    virtual void DeActiveSkill() = 0;
    // Leaves the current state (OnExit) and enters `state` (OnEnter), logging the change.
    void ChangeState(SkillStateBase* state);
    // Ready while the cycle waits for the release; no gauge.
    SkillLook Skill() const override;

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace vf
