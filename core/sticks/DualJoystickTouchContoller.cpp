/*
 * Decides which stick images and objects are seen and passes virtual sticks on to them. Awake
 * finds both sticks and their knobs and sets ready_ last; until then the methods that use the
 * sticks return at once. FixedUpdate answers fingers: a landing places and shows a half's stick, a
 * lift puts its images back to their resting state. Update feeds keyboard and gamepad input. The
 * session decides between two modes: with one player the side setting chooses the active stick,
 * with two it only swaps the skins.
 */
#include "core/sticks/DualJoystickTouchContoller.h"

#include <cmath>

#include "core/sticks/JoystickTouchZone.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

// A finger that lands on another control over the sticks (the pause button) is that control's.
bool LandsOnOtherControl(Vector2 position) {
    // A raycast that hits nothing, or hits a touch zone, a stick or a child of one, leaves the
    // finger to the sticks.
    GameObject* hit = EventSystem::Of(Runtime::Current()).RaycastAt(position);
    return hit && !hit->GetComponentInParent<JoystickTouchZone>() && !hit->GetComponentInParent<JoystickBase>();
}

} // namespace

bool DualJoystickTouchContoller::TwoPlayerFight() {
    // Without a session this is false, so the one-player rules apply.
    GameManager* session = GameManager::Instance();
    return session && !session->OnePlayer();
}

void DualJoystickTouchContoller::Show(Image* background, Image* knob, bool visible) {
    // A null image is skipped, which lets Awake set the background before the knob has been found.
    if (background) background->SetEnabled(visible);
    if (knob) knob->SetEnabled(visible);
}

// Instance is set even when a part is missing. Each missing part logs and returns, so ready_ stays
// false and nothing is subscribed.
void DualJoystickTouchContoller::Awake() {
    Instance = this;
    leftJoystick = leftJoystickBackgroundImage ? leftJoystickBackgroundImage->GetComponent<LeftJoystick>() : nullptr;
    if (!leftJoystick) {
        Log::Error("There is no LeftJoystick script attached to the Left Joystick game object.");
        return;
    }
    Show(leftJoystickBackgroundImage, nullptr, leftJoystickAlwaysVisible);
    Transform* leftKnob = leftJoystick->transform()->GetChild(0);
    leftJoystickHandleImage = leftKnob ? leftKnob->gameObject()->GetComponent<Image>() : nullptr;
    if (!leftJoystickHandleImage) {
        Log::Error("There is no left joystick handle image attached to this script.");
        return;
    }
    Show(nullptr, leftJoystickHandleImage, leftJoystickAlwaysVisible);

    rightJoystick = rightJoystickBackgroundImage ? rightJoystickBackgroundImage->GetComponent<RightJoystick>() : nullptr;
    if (!rightJoystick) {
        Log::Error("There is no RightJoystick script attached to Right Joystick game object.");
        return;
    }
    Show(rightJoystickBackgroundImage, nullptr, rightJoystickAlwaysVisible);
    Transform* rightKnob = rightJoystick->transform()->GetChild(0);
    rightJoystickHandleImage = rightKnob ? rightKnob->gameObject()->GetComponent<Image>() : nullptr;
    if (!rightJoystickHandleImage) {
        Log::Error("There is no right joystick handle attached to this script.");
        return;
    }
    Show(nullptr, rightJoystickHandleImage, rightJoystickAlwaysVisible);

    // The callback captures this, so OnDestroy must unsubscribe with the id kept here.
    stickSideSubscription_ =
        SaveGameData::IsJoyStickLeft().OnValueChange.Subscribe([this](bool isLeft) { IsJoyStickLeft_OnValueChange(isLeft); });
    ready_ = true;
}

void DualJoystickTouchContoller::OnDestroy() {
    if (stickSideSubscription_) SaveGameData::IsJoyStickLeft().OnValueChange.Unsubscribe(stickSideSubscription_);
    // Another controller may have taken Instance over already; it must not be cleared then.
    if (Instance == this) Instance = nullptr;
}

void DualJoystickTouchContoller::ApplySkins(bool isLeft) {
    if (!ready_) return;
    // With isLeft false the skins trade places: the left stick wears rightSkin and the right one
    // leftSkin.
    leftJoystick->SetSkin(isLeft ? leftSkin : rightSkin);
    rightJoystick->SetSkin(isLeft ? rightSkin : leftSkin);
}

void DualJoystickTouchContoller::Start() {
    // The subscription covers later changes; the stored side is applied here.
    if (TwoPlayerFight()) ApplySkins(SaveGameData::IsJoyStickLeft().Value());
}

void DualJoystickTouchContoller::SetVisbleJoySticks(StickJoyMode mode, bool isLeft) {
    if (!ready_) return;
    bool both = mode == StickJoyMode::TwoPlayer;
    // Activity of the object is separate from the images' enabled state that Show sets: an active
    // stick can still be unseen until a finger lands.
    leftJoystickBackgroundImage->gameObject()->SetActive(both || isLeft);
    rightJoystickBackgroundImage->gameObject()->SetActive(both || !isLeft);
}

void DualJoystickTouchContoller::IsJoyStickLeft_OnValueChange(bool isLeft) {
    if (!ready_) return;
    if (TwoPlayerFight()) {
        ApplySkins(isLeft);
        return;
    }
    leftJoystickBackgroundImage->gameObject()->SetActive(isLeft);
    rightJoystickBackgroundImage->gameObject()->SetActive(!isLeft);
}

TouchHalf DualJoystickTouchContoller::HalfOf(float x) {
    // For a width of 1001 the middle is 500: x = 499 is Left, 500 Neither and 501 Right.
    const float middle = std::floor(Screen::width / 2);
    if (x < middle) return TouchHalf::Left;
    if (x > middle) return TouchHalf::Right;
    return TouchHalf::Neither;
}

void DualJoystickTouchContoller::FixedUpdate() {
    if (!ready_) return;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            if (LandsOnOtherControl(touch.position)) continue;
            const TouchHalf half = HalfOf(touch.position.x);
            if (half == TouchHalf::Left) {
                leftSideFingerID = touch.fingerId;
                // A floating stick comes to the finger wherever it lands on the half; a fixed one
                // is shown only if the finger lands inside its rectangle.
                if (!leftJoystick->joystickStaysInFixedPosition) {
                    leftJoystick->CenterOn(touch.position);
                    Show(leftJoystickBackgroundImage, leftJoystickHandleImage, true);
                } else if (RectTransformUtility::RectangleContainsScreenPoint(
                               leftJoystick->GetComponent<RectTransform>(), touch.position)) {
                    Show(leftJoystickBackgroundImage, leftJoystickHandleImage, true);
                }
            } else if (half == TouchHalf::Right) {
                rightSideFingerID = touch.fingerId;
                if (!rightJoystick->joystickStaysInFixedPosition) {
                    rightJoystick->CenterOn(touch.position);
                    Show(rightJoystickBackgroundImage, rightJoystickHandleImage, true);
                } else if (RectTransformUtility::RectangleContainsScreenPoint(
                               rightJoystick->GetComponent<RectTransform>(), touch.position)) {
                    Show(rightJoystickBackgroundImage, rightJoystickHandleImage, true);
                }
            }
        } else if (touch.phase == TouchPhase::Ended) {
            // Lifting restores the resting state, so a stick marked always visible stays on.
            if (touch.fingerId == leftSideFingerID)
                Show(leftJoystickBackgroundImage, leftJoystickHandleImage, leftJoystickAlwaysVisible);
            if (touch.fingerId == rightSideFingerID)
                Show(rightJoystickBackgroundImage, rightJoystickHandleImage, rightJoystickAlwaysVisible);
        }
    }
}

void DualJoystickTouchContoller::Update() {
    if (!ready_) return;
    const VirtualStick& a = Input::Stick(StickSide::Left);
    const VirtualStick& b = Input::Stick(StickSide::Right);
    if (TwoPlayerFight()) {
        leftJoystick->FeedVirtual(a.direction, a.held);
        rightJoystick->FeedVirtual(b.direction, b.held);
        return;
    }
    // One player: either keyboard half (or either gamepad) steers the one stick that is shown.
    const VirtualStick& any = a.held ? a : b;
    // If both halves are held the left one wins, and if neither is, any.held is false and the
    // shown stick lets go. The other stick is fed an unheld input, which ends a hold begun before
    // the side was switched.
    bool leftShown = leftJoystick->gameObject()->activeInHierarchy();
    (leftShown ? static_cast<JoystickBase*>(leftJoystick) : rightJoystick)->FeedVirtual(any.direction, any.held);
    (leftShown ? static_cast<JoystickBase*>(rightJoystick) : leftJoystick)->FeedVirtual({}, false);
}

} // namespace vf
