// Which stick steers which fighter:
//   fighter 2, any mode                          right stick
//   fighter 1, one-player fight, sticks left     left stick
//   fighter 1, one-player fight, sticks right    right stick
//   fighter 1, two-player fight                  left stick
// One-player fights are Single, Tournament and Survival without a second player.
#pragma once

namespace vf {

class JoystickBase;

namespace FighterStick {
bool UsesLeftStick(bool playerTwo, bool onePlayer, bool joystickLeft);
// The stick of the fight screen for a fighter, or null when there is none.
JoystickBase* For(bool playerTwo);
} // namespace FighterStick

} // namespace vf
