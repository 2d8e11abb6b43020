// Conversions between screen points (touches, logical 1280 x 720, y up) and the local space of a
// RectTransform, through every scale and rotation above it. Widgets such as sticks and sliders use
// them to read where a finger is inside their rect.
#pragma once

#include "platform/core/Math.h"

namespace vf {

class RectTransform;

namespace RectTransformUtility {

// The point in the rect's local space (relative to its pivot). False, with the point untouched, when
// the hierarchy collapses the rect to nothing (a zero scale) or there is no rect.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);
// Whether the point lies inside the rect (left and bottom edges in, right and top edges out, so
// neighbouring rects never both claim a point).
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);

} // namespace RectTransformUtility
} // namespace vf
