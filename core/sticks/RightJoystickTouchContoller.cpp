/*
 * Shows and hides the right stick's background and knob images as fingers land on and lift from
 * the right half of the screen. Awake finds the stick and its knob and sets ready_ only when both
 * exist; without it FixedUpdate does nothing. FixedUpdate remembers the finger that last began on
 * the right half, and the end of that same finger puts the images back to their resting
 * visibility.
 */
#include "core/sticks/RightJoystickTouchContoller.h"

#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/RightJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace vf {

void RightJoystickTouchContoller::Show(bool visible) {
    if (rightJoystickBackgroundImage) rightJoystickBackgroundImage->SetEnabled(visible);
    if (rightJoystickHandleImage) rightJoystickHandleImage->SetEnabled(visible);
}

void RightJoystickTouchContoller::Awake() {
    rightJoystick = rightJoystickBackgroundImage ? rightJoystickBackgroundImage->GetComponent<RightJoystick>() : nullptr;
    if (!rightJoystick) {
        Log::Error("There is no RightJoystick script attached to Right Joystick game object.");
        return;
    }
    // The handle is taken by position: it must be the stick object's first child and carry an
    // Image.
    Transform* knob = rightJoystick->transform()->GetChild(0);
    rightJoystickHandleImage = knob ? knob->gameObject()->GetComponent<Image>() : nullptr;
    if (!rightJoystickHandleImage) {
        Log::Error("There is no right joystick handle attached to this script.");
        return;
    }
    Show(rightJoyStickAlwaysVisible);
    ready_ = true;
}

void RightJoystickTouchContoller::FixedUpdate() {
    if (!ready_) return;

    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && DualJoystickTouchContoller::HalfOf(touch.position.x) == TouchHalf::Right) {
            // Remembered even when the finger misses a fixed stick; a later finger on this half
            // takes its place.
            rightSideFingerID = touch.fingerId;
            if (!rightJoystick->joystickStaysInFixedPosition) {
                // A floating stick moves under the finger before it is shown, so it is not seen at
                // its old place.
                rightJoystick->CenterOn(touch.position);
                Show(true);
            } else if (RectTransformUtility::RectangleContainsScreenPoint(rightJoystick->GetComponent<RectTransform>(),
                                                                          touch.position)) {
                Show(true);
            }
        } else if (touch.phase == TouchPhase::Ended && touch.fingerId == rightSideFingerID) {
            Show(rightJoyStickAlwaysVisible);
        }
    }
}

} // namespace vf
