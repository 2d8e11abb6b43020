/*
 * Decides each frame how opaque one stick is and eases its CanvasGroup towards that. Update reads
 * the finger state from the JoystickBase on the same object, OverFighter projects the fighters'
 * body parts onto the screen and compares them with the stick's rectangle, and TargetAlpha turns
 * both answers into an alpha. Once set, heldOnce_ stays set for the life of the component.
 */
#include "core/sticks/StickFade.h"

#include <algorithm>

#include "core/rig/Character.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/JoystickBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace vf {

float StickFade::TargetAlpha(bool heldOnce, bool overFighter) {
    if (!heldOnce) return 0;
    return overFighter ? kFadedAlpha : 1;
}

bool StickFade::Covers(Vector2 min, Vector2 max, const std::vector<Vector2>& points, float margin) {
    // The edges count as inside, and an empty list gives false. With min.x at 100 and a margin of
    // 60, a point at x 40 is still covered.
    return std::any_of(points.begin(), points.end(), [&](Vector2 p) {
        return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin && p.y <= max.y + margin;
    });
}

void StickFade::Awake() {
    auto* group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
    // Starts at 0, so the stick is not seen before its first hold.
    group->alpha = TargetAlpha(false, false);
}

bool StickFade::OverFighter() const {
    const DualJoystickTouchContoller* sticks = DualJoystickTouchContoller::Instance;
    const Camera* camera = Camera::main();
    const auto* rect = GetComponent<RectTransform>();
    if (!sticks || !camera || !rect) return false;
    std::vector<Vector2> points;
    for (const Ref<Character>& fighter : sticks->fighters) {
        if (!fighter) continue;
        for (const Ref<GameObject>& part : {fighter->Tete, fighter->Corps1, fighter->Corps2})
            if (part) points.push_back(camera->WorldToScreenPoint(part->transform()->position()));
    }
    const auto corners = rect->GetWorldCorners();
    // The box grows from the first corner over the rest, so the order of the corners does not
    // matter.
    Vector2 min = corners[0], max = corners[0];
    for (Vector2 c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    // The margin is in world units and the box in pixels: at 100 pixels per unit, 0.6 becomes 60
    // pixels.
    return Covers(min, max, points, kBodyMarginUnits * camera->PixelsPerUnit());
}

void StickFade::Update() {
    auto* group = GetComponent<CanvasGroup>();
    const auto* stick = GetComponent<JoystickBase>();
    if (!group || !stick) return;
    // Must be read before heldOnce_ is updated on the next line, or it would never be true.
    const bool firstHold = !heldOnce_ && stick->fingerDown();
    heldOnce_ = heldOnce_ || stick->fingerDown();
    const float target = TargetAlpha(heldOnce_, heldOnce_ && OverFighter());
    if (firstHold) {
        group->alpha = target;
        return;
    }
    const float step = kFadePerSecond * Time::unscaledDeltaTime();
    // The min and max stop the step at the target. At 4 per second, going from 1 to 0.3 takes
    // about 0.18 s.
    group->alpha = group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
}

} // namespace vf
