// The touch area of one half of the fight screen. A finger that lands anywhere on the half brings
// that half's floating stick under it and steers it from there, in the same frame, so a touch is
// never lost whatever the frame and physics step timing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace vf {

class DualJoystickTouchContoller;
class JoystickBase;

class JoystickTouchZone final : public Component,
                                public IPointerDownHandler,
                                public IDragHandler,
                                public IPointerUpHandler {
public:
    Ref<JoystickBase> stick;
    Ref<DualJoystickTouchContoller> controller;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    bool steering_ = false;
};

} // namespace vf
