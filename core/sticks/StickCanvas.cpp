/*
 * Builds the whole stick interface in code: a canvas, a controller object, one touch zone for each
 * half of the screen and the two sticks the zones drive. BuildStick assembles a background with
 * its knob, ring and fade, BuildZone lays an invisible touch area and links it to its stick and
 * the shared controller, and Build joins the pieces and hands back the controller. The order in
 * which objects are created matters, because it sets both the drawing order and which child is the
 * knob.
 */
#include "core/sticks/StickCanvas.h"

#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/FollowVisibility.h"
#include "core/sticks/JoystickTouchZone.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "core/sticks/StickFade.h"
#include "core/sticks/TouchOnlyVisibility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/Image.h"
#include "platform/ui/NoKeyNavigation.h"
#include "platform/ui/RectTransform.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

constexpr float kStickSize = 210;
constexpr float kKnobSize = 92;

// A white ring: the skin's colour tints it.
std::shared_ptr<const VectorDrawing> RingDrawing() {
    auto ring = std::make_shared<VectorDrawing>();
    VectorLayer rim;
    rim.shape = VectorShape::Circle;
    rim.radius = 0.47f;
    rim.stroke = Color::White();
    rim.strokeWidth = 0.05f;
    ring->layers.push_back(rim);
    VectorLayer inner;
    inner.shape = VectorShape::Circle;
    inner.radius = 0.3f;
    inner.stroke = Color{1, 1, 1, 0.35f};
    inner.strokeWidth = 0.02f;
    ring->layers.push_back(inner);
    return ring;
}

template <class Stick>
Stick* BuildStick(RectTransform* canvas, const char* name, Vector2 anchor, Vector2 position) {
    RectTransform* bg = Widgets::MakeRect(canvas, name, anchor, position, {kStickSize, kStickSize});
    Image* back = Widgets::AddImage(bg, Color{0.05f, 0.07f, 0.13f, 0.35f}, kStickSize / 2);
    // The knob has to be created before the ring: RightJoystickTouchContoller takes the
    // background's child 0 as the handle.
    RectTransform* knob = Widgets::MakeRect(bg, "Knob", {0.5f, 0.5f}, {0, 0}, {kKnobSize, kKnobSize});
    knob->SetPivot({0.5f, 0.5f});
    Image* knobImage = Widgets::AddImage(knob, Color::White(), kKnobSize / 2);
    knobImage->outlineWidth = 4;
    knobImage->outlineColor = Palette::Ink;
    // The knob and the ring let touches through, so the background behind them is what a finger
    // hits.
    knobImage->raycastTarget = false;
    RectTransform* ring = Widgets::MakeRect(bg, "Ring", {0.5f, 0.5f}, {0, 0}, {kStickSize, kStickSize});
    ring->SetPivot({0.5f, 0.5f});
    Image* ringImage = Widgets::AddImage(ring, Color::White());
    ringImage->drawing = RingDrawing();
    ringImage->raycastTarget = false;
    // The ring has an image of its own, which switching the background and knob images would leave
    // on; it takes the background as its source instead.
    ring->gameObject()->AddComponent<FollowVisibility>()->source = back;
    auto* stick = bg->gameObject()->AddComponent<Stick>();
    // The fade sits on the same object as the stick because StickFade looks up its JoystickBase
    // there.
    bg->gameObject()->AddComponent<StickFade>();
    return stick;
}

void BuildZone(RectTransform* canvas, const char* name, Vector2 anchorMin, Vector2 anchorMax, JoystickBase* stick,
               DualJoystickTouchContoller* controller) {
    RectTransform* zone = RectTransform::Create(name, canvas);
    zone->SetAnchors(anchorMin, anchorMax);
    // With both offsets at zero the zone fills exactly the area between its anchors, at any screen
    // size.
    zone->SetOffsetMin({});
    zone->SetOffsetMax({});
    // The clear image draws nothing but gives the zone a surface for touches to hit.
    Widgets::AddImage(zone, Color::Clear());
    auto* touch = zone->gameObject()->AddComponent<JoystickTouchZone>();
    touch->stick = stick;
    touch->controller = controller;
}

} // namespace

DualJoystickTouchContoller* StickCanvas::Build() {
    BuildScope scope; // the controller wakes with its sticks in place
    RectTransform* canvas = Widgets::MakeCanvas("Joysticks", 50);
    // Keys steer the fighters here, not a focus over the fight's buttons; the sticks show for touch.
    canvas->gameObject()->AddComponent<NoKeyNavigation>();
    canvas->gameObject()->AddComponent<TouchOnlyVisibility>();
    GameObject* controllerObject = GameObject::Create("JoystickController", canvas->transform());
    auto* controller = controllerObject->AddComponent<DualJoystickTouchContoller>();

    // The zones first, so the sticks (later siblings) are on top of them.
    RectTransform* zones = Widgets::MakeFill(canvas, "TouchZones");
    auto* left = BuildStick<LeftJoystick>(canvas, "Left Joystick", {0, 0}, {110, 40});
    auto* right = BuildStick<RightJoystick>(canvas, "Right Joystick", {1, 0}, {-110, 40});
    // The zones are filled in only now because each needs its stick, yet they stay beneath the
    // sticks, since their parent was created earlier. They meet at half the width: 0 to 0.5 and
    // 0.5 to 1.
    BuildZone(zones, "LeftZone", {0, 0}, {0.5f, 1}, left, controller);
    BuildZone(zones, "RightZone", {0.5f, 0}, {1, 1}, right, controller);

    // The controller was added before the sticks existed, so its references are set here, while
    // the scope is still open.
    controller->leftJoystickBackgroundImage = left->GetComponent<Image>();
    controller->rightJoystickBackgroundImage = right->GetComponent<Image>();
    controller->leftJoystickAlwaysVisible = true;
    controller->rightJoystickAlwaysVisible = true;
    controller->leftSkin = {Palette::Blue, Color{0.85f, 0.93f, 1.0f, 1}};
    controller->rightSkin = {Palette::Red, Color{1.0f, 0.88f, 0.9f, 1}};
    return controller;
}

} // namespace vf
