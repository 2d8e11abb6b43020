// A one-stick variant of the stick controller, for screens with only the right-half stick.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Image;
class RightJoystick;

class RightJoystickTouchContoller final : public Component {
public:
    Image* rightJoystickBackgroundImage = nullptr;
    bool rightJoyStickAlwaysVisible = false;
    Image* rightJoystickHandleImage = nullptr;
    RightJoystick* rightJoystick = nullptr;
    int rightSideFingerID = 0;

    void Awake() override;
    void FixedUpdate() override;

private:
    void Show(bool visible);
    bool ready_ = false;
};

} // namespace vf
