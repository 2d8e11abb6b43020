// A one-stick variant of the stick controller, for screens with only the right-half stick.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Image;
class RightJoystick;

class RightJoystickTouchContoller final : public Component {
public:
    Ref<Image> rightJoystickBackgroundImage;
    bool rightJoyStickAlwaysVisible = false;
    Ref<Image> rightJoystickHandleImage;
    Ref<RightJoystick> rightJoystick;
    int rightSideFingerID = 0;

    void Awake() override;
    void FixedUpdate() override;

private:
    void Show(bool visible);
    bool ready_ = false;
};

} // namespace vf
