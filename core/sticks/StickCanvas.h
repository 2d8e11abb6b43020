// Builds the fight screen's sticks: a touch zone on each half of the screen, the two floating
// sticks (background square with knob and ring) and their controller. They show only while a
// finger or the mouse is in use, each stick only once a finger or the mouse has held it, faded
// over a fighter (StickFade); there the keys steer the fighters rather than a focus over the
// fight's buttons.
#pragma once

namespace vf {

class DualJoystickTouchContoller;

namespace StickCanvas {
DualJoystickTouchContoller* Build();
} // namespace StickCanvas

} // namespace vf
