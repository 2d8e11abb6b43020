/*
 * Picks a stick from the fighter, the kind of fight and the saved stick side, which matters only
 * for fighter 1 in a one-player fight.
 */
#include "core/control/FighterStick.h"

#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"

namespace vf {

bool FighterStick::UsesLeftStick(bool playerTwo, bool onePlayer, bool joystickLeft) {
    if (playerTwo) return false;
    return onePlayer ? joystickLeft : true;
}

JoystickBase* FighterStick::For(bool playerTwo) {
    DualJoystickTouchContoller* controller = DualJoystickTouchContoller::Instance;
    if (!controller) return nullptr;
    GameManager* session = GameManager::Instance();
    // Without a session the fight counts as one-player, so the saved side still decides for
    // fighter 1.
    bool onePlayer = session ? session->OnePlayer() : true;
    bool left = UsesLeftStick(playerTwo, onePlayer, SaveGameData::IsJoyStickLeft().Value());
    return left ? static_cast<JoystickBase*>(controller->leftJoystick) : controller->rightJoystick;
}

} // namespace vf
