#include "core/sticks/JoystickTouchZone.h"

#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/JoystickBase.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace vf {
namespace {

void SetShown(JoystickBase* stick, bool shown) {
    if (stick->bgImage) stick->bgImage->SetEnabled(shown);
    if (stick->joystickKnobImage) stick->joystickKnobImage->SetEnabled(shown);
}

// Where the finger of a press went down. A finger that lands and moves before the frame reads it
// arrives as one touch that began at its current position with the move as its delta: the stick
// must come to the landing point, or the move would be lost and the stick would sit still under it.
Vector2 LandingPoint(const PointerEventData& data) {
    for (const Touch& touch : Input::touches())
        if (touch.fingerId == data.pointerId && touch.phase == TouchPhase::Began)
            return touch.position - touch.deltaPosition;
    return data.position;
}

bool AlwaysVisible(const DualJoystickTouchContoller* controller, const JoystickBase* stick) {
    if (!controller) return false;
    return stick->isLeftSide() ? controller->leftJoystickAlwaysVisible : controller->rightJoystickAlwaysVisible;
}

} // namespace

void JoystickTouchZone::OnPointerDown(PointerEventData& data) {
    const TouchHalf own = stick && stick->isLeftSide() ? TouchHalf::Left : TouchHalf::Right;
    steering_ = stick && stick->gameObject()->activeInHierarchy() && stick->configured() &&
                DualJoystickTouchContoller::HalfOf(data.position.x) == own;
    if (!steering_) return;
    if (!stick->joystickStaysInFixedPosition) stick->CenterOn(LandingPoint(data));
    SetShown(stick, true);
    stick->OnPointerDown(data);
}

void JoystickTouchZone::OnDrag(PointerEventData& data) {
    if (steering_ && stick->gameObject()->activeInHierarchy()) stick->OnDrag(data);
}

void JoystickTouchZone::OnPointerUp(PointerEventData& data) {
    if (!steering_) return;
    steering_ = false;
    stick->OnPointerUp(data);
    SetShown(stick, AlwaysVisible(controller, stick));
}

} // namespace vf
