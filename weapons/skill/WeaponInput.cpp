/*
 * Turns the stick or the computer's aim into a direction, and a push then a let-go into one
 * pending shot. ReleaseTrigger judges whatever ReadInput last left.
 */
#include "weapons/skill/WeaponInput.h"

#include "core/control/FighterStick.h"
#include "core/control/PlayerDirection.h"
#include "core/match/MatchStats.h"
#include "core/sticks/JoystickBase.h"
#include "services/SoundManager.h"

namespace vf {

void WeaponInput::ReadInput(bool playerTwo) {
    if (DirPlayer && DirPlayer->AI) {
        direction = DirPlayer->direction / 4;
        return;
    }
    JoystickBase* stick = FighterStick::For(playerTwo);
    if (!stick) {
        // A missing stick reads as let go, so an armed weapon can fire.
        direction = {};
        JoystickOnZero = false;
        return;
    }
    direction = stick->inputVector.xy();
    JoystickOnZero = stick->IsTouching;
}

void WeaponInput::ReleaseTrigger() {
    float length = direction.Magnitude();
    if (length > kArmLength && timeFirsAtt > kWarmUpSteps) PowerhitReady = true;
    if (length == 0 && PowerhitReady && !JoystickOnZero) {
        PowerhitReady = false;
        directionChosen = true;
    }
}

void WeaponInput::ReleaseTrigger(int& Cooldown) {
    // A weapon calling this must not also count Cooldown itself, or it reloads twice as fast.
    --Cooldown;
    if (Cooldown <= 0) ReleaseTrigger();
}

void WeaponInput::SkillFired(const AudioClip* sound, bool playerTwo) {
    SoundManager::PlayOneShot(sound, 1);
    MatchStats::SkillFired(playerTwo);
}

} // namespace vf
