// The two colours of a stick: its ring and its knob.
#pragma once

#include "platform/core/Math.h"

namespace vf {

struct JoystickSkin {
    Color bigColor = Color::White();
    Color smallColor = Color::White();
};

} // namespace vf
