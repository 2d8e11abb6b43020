// The coin pictures the coin effects fly: made into a pool under a holder (a coin is free while
// inactive), and moved to a point of the screen whatever the holder's place.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace vf {

class RectTransform;

namespace CoinPictures {
// An inactive coin picture of `size` UI units under the holder, centred on it.
RectTransform* Make(RectTransform* holder, float size);
// The screen point (UI units of the 1280 x 720 screen) a rect's centre is at.
Vector2 ScreenPoint(const RectTransform* rect);
// Puts the centre of a rect (anchored at one point of its parent) on the screen point.
void MoveTo(RectTransform* rect, Vector2 screenPoint);
} // namespace CoinPictures

} // namespace vf
