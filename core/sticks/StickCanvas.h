// Builds the fight screen's sticks: a touch zone on each half of the screen, the two floating
// sticks (background square with knob and ring) and their controller.
#pragma once

namespace vf {

class DualJoystickTouchContoller;

namespace StickCanvas {
DualJoystickTouchContoller* Build();
} // namespace StickCanvas

} // namespace vf
