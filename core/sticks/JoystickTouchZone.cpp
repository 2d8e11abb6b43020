#include "core/sticks/JoystickTouchZone.h"

#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/JoystickBase.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace vf {
namespace {

void SetShown(JoystickBase* stick, bool shown) {
    if (stick->bgImage) stick->bgImage->SetEnabled(shown);
    if (stick->joystickKnobImage) stick->joystickKnobImage->SetEnabled(shown);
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
    if (!stick->joystickStaysInFixedPosition) stick->CenterOn(data.position);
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
