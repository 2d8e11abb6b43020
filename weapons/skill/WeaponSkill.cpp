/*
 * Builds the cycle's three states and runs whichever one is current. Awake must come first, since
 * it creates them and enters the reload; after that each FixedUpdate passes one step to the
 * current state, and a state moves the cycle on by calling ChangeState.
 */
#include "weapons/skill/WeaponSkill.h"

#include "core/control/PlayerDirection.h"
#include "platform/core/Log.h"
#include "progression/GameManager.h"
#include "weapons/skill/WeaponActive.h"
#include "weapons/skill/WeaponNormal.h"
#include "weapons/skill/WeaponWaitActive.h"

namespace vf {

WeaponSkill::WeaponSkill() = default;
WeaponSkill::~WeaponSkill() = default;

void WeaponSkill::ChangeState(SkillStateBase* state) {
    if (!state) return;
    if (currentState) currentState->OnExit();
    // Switched before OnEnter, so whatever OnEnter runs already sees the new state as current.
    currentState = state;
    state->OnEnter();
    Log::Info("Chang State : " + state->StateName());
}

// Before Awake both pointers are null and would compare equal; the first test keeps that from
// reading as ready.
SkillLook WeaponSkill::Skill() const { return {currentState && currentState == waitState.get()}; }

void WeaponSkill::Awake() {
    activeState = std::make_unique<WeaponActive>(this);
    waitState = std::make_unique<WeaponWaitActive>(this);
    normalState = std::make_unique<WeaponNormal>(this);
    ChangeState(normalState.get());
    if (!IsLeftPlayer) {
        GameManager* session = GameManager::Instance();
        IsAI = !session || session->GameMode != GameMode::Versus;
    }
}

void WeaponSkill::FixedUpdate() {
    // The autopilot may take fighter 1 over once the fight is set up, after this weapon woke.
    if (IsLeftPlayer && fighterDirection && fighterDirection->AI) IsAI = true;
    if (currentState) currentState->OnUpdate();
}

} // namespace vf
