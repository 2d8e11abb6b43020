// The stick of the left half of the screen (fighter 1's in two-player fights), with skins.
#pragma once

#include "core/sticks/JoystickBase.h"

namespace vf {

class LeftJoystick final : public JoystickBase {
public:
    LeftJoystick() : JoystickBase(true) {}
    void SetSkin(JoystickSkin skin);
};

} // namespace vf
