// Axis-aligned box in world units (y up) given by its corners: colliders report their extent in it,
// renderers theirs so the world pass can skip what the camera does not see. A default box is empty
// and overlaps nothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Math.h"

namespace vf {

struct Bounds2D {
    Vector2 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vector2 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

    static Bounds2D FromCenter(Vector2 center, Vector2 halfSize) {
        return {{center.x - halfSize.x, center.y - halfSize.y}, {center.x + halfSize.x, center.y + halfSize.y}};
    }

    bool IsEmpty() const { return !(min.x <= max.x && min.y <= max.y); }
    Vector2 Center() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }

    void Encapsulate(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Encapsulate(const Bounds2D& o) {
        if (o.IsEmpty()) return;
        Encapsulate(o.min);
        Encapsulate(o.max);
    }
    // Grows every side by margin (world units).
    void Expand(float margin) {
        if (IsEmpty()) return;
        min -= Vector2{margin, margin};
        max += Vector2{margin, margin};
    }
    // Touching boxes overlap, so a zero-size box on the view's edge still counts as seen.
    bool Overlaps(const Bounds2D& o) const {
        return !IsEmpty() && !o.IsEmpty() && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

} // namespace vf
