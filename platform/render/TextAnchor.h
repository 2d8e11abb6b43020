// The nine anchor points of a box: where text sits in its rect or on its object, and how layout
// groups align their children. Rows run top to bottom as on screen.
#pragma once

#include "platform/core/Math.h"

namespace vf {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The anchor as a fraction of the box: (0, 0) is the lower left corner, (1, 1) the upper right.
inline Vector2 AnchorFraction(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

} // namespace vf
