// A right-half stick without skins, for screens that need one plain stick.
#pragma once

#include "core/sticks/JoystickBase.h"

namespace vf {

class Joystick final : public JoystickBase {
public:
    Joystick() : JoystickBase(false) {}
};

} // namespace vf
