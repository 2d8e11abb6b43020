// A floating on-screen stick: a finger inside its background square gives an input vector of
// length at most 0.25 and the stick reports whether it is being touched. Dragging past the rim
// pulls the whole stick along, within its half of the screen. A keyboard or gamepad stick fed to it
// (FeedVirtual) gives the same input, so every rule downstream is the same for every device.
//
// The background is the component's own image; its first child is the knob, its second the ring.
// LeftJoystick, RightJoystick and Joystick are this component anchored to one side.
#pragma once

#include "core/sticks/JoystickSkin.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace vf {

class Image;
class RectTransform;

class JoystickBase : public Component,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler {
public:
    bool joystickStaysInFixedPosition = false;
    int joystickHandleDistance = 4;
    Ref<Image> bgImage;
    Ref<Image> joystickKnobImage;
    Vector3 inputVector;
    Vector3 unNormalizedInput;
    Vector3 fourCornersArray[4];
    Vector2 bgImageStartPosition;
    bool IsTouching = false;

    Vector3 GetInputDirection() const { return {inputVector.x, inputVector.y, 0}; }
    bool isLeftSide() const { return leftSide_; }
    bool configured() const { return configured_; }
    // A finger or the mouse holds the stick (a key or a pad fed to it does not count).
    bool fingerDown() const { return fingerDown_; }

    void Start() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // A keyboard or gamepad stick for this frame: direction of length 0..1, held or not. While a
    // finger drags the stick the finger wins.
    void FeedVirtual(Vector2 direction, bool held);
    // Moves the background so its centre is on a screen point, kept within the stick's half.
    void CenterOn(Vector2 screenPoint);
    // Keeps the background's bottom-right corner within the stick's half of the screen.
    void ClampToHalf();

protected:
    explicit JoystickBase(bool leftSide) : leftSide_(leftSide) {}
    void SetInput(Vector2 raw);
    void Release();

private:
    RectTransform* BackgroundRect() const;
    RectTransform* KnobRect() const;

    bool leftSide_;
    bool configured_ = false;
    bool fingerDown_ = false;
    bool virtualHeld_ = false;
};

} // namespace vf
