// The one stick controller of the fight screen: which sticks are shown (one in one-player fights,
// on the side the settings choose; both in two-player fights), their colours, and where a finger
// that lands on a half of the screen brings that half's floating stick. It also hands the
// keyboard's and gamepads' virtual sticks to the stick they steer.
#pragma once

#include <vector>

#include "core/sticks/JoystickSkin.h"
#include "core/sticks/StickJoyMode.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Character;
class Image;
class LeftJoystick;
class RightJoystick;
class JoystickBase;

// Which half of the screen a finger landing at x (screen pixels) belongs to: left of the middle
// line (x = floor(width / 2)) the left stick's, right of it the right one's, on the line neither's.
enum class TouchHalf { Left, Right, Neither };

class DualJoystickTouchContoller final : public Component {
public:
    static inline thread_local DualJoystickTouchContoller* Instance = nullptr;

    static TouchHalf HalfOf(float x);

    Ref<Image> leftJoystickBackgroundImage;
    Ref<Image> rightJoystickBackgroundImage;
    bool leftJoystickAlwaysVisible = false;
    bool rightJoystickAlwaysVisible = false;
    Ref<Image> leftJoystickHandleImage;
    Ref<Image> rightJoystickHandleImage;
    Ref<LeftJoystick> leftJoystick;
    Ref<RightJoystick> rightJoystick;
    int leftSideFingerID = 0;
    int rightSideFingerID = 0;
    JoystickSkin leftSkin;
    JoystickSkin rightSkin;
    // The fighters a stick fades over (StickFade); the fight scene fills it in.
    std::vector<Ref<Character>> fighters;

    void SetVisbleJoySticks(StickJoyMode mode, bool isLeft);
    void IsJoyStickLeft_OnValueChange(bool isLeft);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplySkins(bool isLeft);
    static bool TwoPlayerFight();
    void Show(Image* background, Image* knob, bool visible);

    int stickSideSubscription_ = 0;
    bool ready_ = false;
};

} // namespace vf
