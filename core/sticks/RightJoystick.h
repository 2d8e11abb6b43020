// The stick of the right half of the screen (fighter 2's), with skins.
#pragma once

#include "core/sticks/JoystickBase.h"

namespace vf {

class RightJoystick final : public JoystickBase {
public:
    RightJoystick() : JoystickBase(false) {}
    void SetSkin(JoystickSkin skin);
};

} // namespace vf
