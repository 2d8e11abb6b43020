/*
 * Turns finger positions or a virtual stick into one input vector and moves the knob and
 * background to match. Start must run first: it finds the images, moves the pivot to the
 * bottom-right corner and sets configured_, without which dragging and centring do nothing. A
 * press goes straight into OnDrag, so input exists before the finger moves. Fingers and
 * FeedVirtual meet in SetInput, which caps the length, and both end in Release.
 */
#include "core/sticks/JoystickBase.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace vf {
namespace {
constexpr float kMaxInput = 0.25f;
} // namespace

RectTransform* JoystickBase::BackgroundRect() const { return bgImage ? bgImage->GetComponent<RectTransform>() : nullptr; }
RectTransform* JoystickBase::KnobRect() const {
    return joystickKnobImage ? joystickKnobImage->GetComponent<RectTransform>() : nullptr;
}

void JoystickBase::Start() {
    bgImage = GetComponent<Image>();
    if (transform()->childCount() > 0) joystickKnobImage = transform()->GetChild(0)->gameObject()->GetComponent<Image>();
    if (!bgImage) {
        Log::Error("There is no joystick image attached to this script.");
        return;
    }
    if (!joystickKnobImage) {
        Log::Error("There is no joystick handle image attached to this script.");
        return;
    }
    RectTransform* bg = BackgroundRect();
    auto corners = bg->GetWorldCorners();
    for (int i = 0; i < 4; ++i) fourCornersArray[i] = corners[static_cast<size_t>(i)];
    bgImageStartPosition = corners[3]; // bottom-right
    // From here the anchored position is that of the bottom-right corner, which OnDrag, CenterOn
    // and ClampToHalf rely on.
    bg->SetPivot({1, 0});
    Vector2 anchor = leftSide_ ? Vector2{0, 0} : Vector2{1, 0};
    bg->SetAnchors(anchor, anchor);
    // Anchored positions count from the anchor: on a 1920 wide screen a right stick's corner at
    // 1880 becomes -40.
    bg->SetAnchoredPosition(bgImageStartPosition - Vector2{anchor.x * Screen::width, 0});
    configured_ = true;
}

void JoystickBase::OnPointerDown(PointerEventData& data) {
    data.useDragThreshold = false; // a stick follows the finger from its first pixel
    fingerDown_ = true;
    OnDrag(data);
}

void JoystickBase::OnDrag(PointerEventData& data) {
    if (!configured_) return;
    IsTouching = true;
    fingerDown_ = true;
    RectTransform* bg = BackgroundRect();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(bg, data.position, local)) return;
    Rect r = bg->rect();
    // Local x runs from -width to 0 and y from 0 to height, because of the pivot. Both map to
    // -1..1: with width 200, x = -50 gives u = 0.5.
    float u = 2 * local.x / r.width + 1;
    float v = 2 * local.y / r.height - 1;
    SetInput({u, v});
    // True once the cap has shortened the input, so a 200 wide stick starts to follow 25 units
    // from its centre.
    if (!joystickStaysInFixedPosition && unNormalizedInput.Magnitude() > inputVector.Magnitude()) {
        bg->SetAnchoredPosition(bg->anchoredPosition() + data.delta);
        ClampToHalf();
    }
}

void JoystickBase::OnPointerUp(PointerEventData&) {
    fingerDown_ = false;
    Release();
}

void JoystickBase::SetInput(Vector2 raw) {
    inputVector = unNormalizedInput = Vector3{raw.x, raw.y, 0};
    if (inputVector.Magnitude() > kMaxInput) inputVector = inputVector.Normalized() * kMaxInput;
    RectTransform* bg = BackgroundRect();
    if (RectTransform* knob = KnobRect(); knob && bg) {
        Rect r = bg->rect();
        // At least 1, so a zero distance can't divide by zero. With width 200 and distance 4, full
        // input moves the knob 12.5.
        float div = static_cast<float>(std::max(joystickHandleDistance, 1));
        knob->SetAnchoredPosition({inputVector.x * r.width / div, inputVector.y * r.height / div});
    }
}

void JoystickBase::Release() {
    inputVector = {};
    if (RectTransform* knob = KnobRect()) knob->SetAnchoredPosition({});
    IsTouching = false;
}

void JoystickBase::FeedVirtual(Vector2 direction, bool held) {
    if (fingerDown_) return;
    if (held) {
        float m = std::min(direction.Magnitude(), 1.0f);
        SetInput(direction.Normalized() * (m * kMaxInput));
        IsTouching = true;
        virtualHeld_ = true;
    } else if (virtualHeld_) {
        // Releases once, when a hold ends; later unheld calls change nothing.
        virtualHeld_ = false;
        Release();
    }
}

void JoystickBase::CenterOn(Vector2 screenPoint) {
    RectTransform* bg = BackgroundRect();
    if (!bg || !configured_) return;
    Rect r = bg->rect();
    // Bottom-right corner half a square right and down of the point.
    Vector2 corner{screenPoint.x + r.width * 0.5f, screenPoint.y - r.height * 0.5f};
    float anchorX = bg->anchorMin().x * Screen::width;
    bg->SetAnchoredPosition({corner.x - anchorX, corner.y});
    ClampToHalf();
}

void JoystickBase::ClampToHalf() {
    RectTransform* bg = BackgroundRect();
    if (!bg) return;
    Rect r = bg->rect();
    float anchorX = bg->anchorMin().x * Screen::width;
    Vector2 corner = bg->anchoredPosition() + Vector2{anchorX, 0};
    float half = Screen::width * 0.5f;
    // The corner is the right edge, so the minimum leaves room for a full width: a 1920 wide
    // screen with a 200 wide stick gives 200..960 on the left and 1160..1920 on the right.
    float minX = leftSide_ ? r.width : half + r.width;
    float maxX = leftSide_ ? half : Screen::width;
    corner.x = std::clamp(corner.x, minX, maxX);
    corner.y = std::clamp(corner.y, 0.0f, Screen::height - r.height);
    bg->SetAnchoredPosition(corner - Vector2{anchorX, 0});
}

} // namespace vf
