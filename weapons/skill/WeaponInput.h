// What a weapon's skill is steered and fired with, shared by every weapon component: the stick of
// the weapon's fighter (or the computer's aim) read once per physics step, and the release that
// fires the skill once a real push after the warm-up is let go. Weapon components inherit it, so
// these fields are theirs.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

struct AudioClip;
class PlayerDirection;

struct WeaponInput {
    // A push must be longer than this to arm the skill.
    static constexpr float kArmLength = 0.2f;
    // Steps after the weapon starts before a push can arm it.
    static constexpr int kWarmUpSteps = 100;

    Vector2 direction;
    bool JoystickOnZero = false; // the stick is touched (held) this step
    bool PowerhitReady = false;  // armed: the next release fires
    bool directionChosen = false; // released: the weapon fires on its next look
    int timeFirsAtt = 0;         // steps since the weapon started
    // The computer's (or the simulator's autopilot's) steering of the weapon's fighter: fighter 2's
    // from the match controller, fighter 1's own.
    Ref<PlayerDirection> DirPlayer;

    // The input rule: while DirPlayer is steered by the computer, direction is its aim / 4 and
    // JoystickOnZero keeps its value; otherwise the fighter's stick (FighterStick) gives both.
    void ReadInput(bool playerTwo);
    // Arms on a push longer than kArmLength after the warm-up; fires (directionChosen) on the
    // first step with zero input while armed and not touched.
    void ReleaseTrigger();
    // The same for a weapon with a reload counter: counts it down every step and arms or fires
    // only once it is 0 or less.
    void ReleaseTrigger(int& Cooldown);
    // A skill went off: its sound on the effects channel, counted for the match.
    static void SkillFired(const AudioClip* sound, bool playerTwo);
};

} // namespace vf
