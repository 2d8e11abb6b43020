/*
 * Tests containment in local space after undoing the rect's full local-to-screen matrix, so
 * rotated and scaled rects need no special case.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/ui/RectTransform.h"

namespace vf::RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint) {
    if (!rect) return false;
    auto inverse = rect->LocalToScreen().Inverse();
    if (!inverse) return false;
    localPoint = inverse->Apply(screenPoint);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    // A null rect, or one whose matrix has no inverse, contains nothing.
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return rect->rect().Contains(local);
}

} // namespace vf::RectTransformUtility
