// Marks the layer of the interface it sits in (the controls not covered by a dialog) as one that
// keys and gamepads do not navigate, because there they steer the game instead: the fight's touch
// sticks carry it, so W A S D and Space move a fighter rather than a focus over the fight's buttons.
// A dialog opened over it (the pause menu) is navigated as usual. It has no behaviour of its own.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class NoKeyNavigation final : public Component {};

} // namespace vf
