/*
 * Turns a size and a direction into one capsule or circle shape. Setters report only real changes
 * through ShapeChanged, and a size with a negative or NaN side is logged and dropped.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace vf {

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (!(size.x >= 0 && size.y >= 0)) {
        Log::Warning("CapsuleCollider2D on '" + name() + "': size (" + std::to_string(size.x) + ", " +
                     std::to_string(size.y) + ") has a side below 0");
        return;
    }
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(std::vector<Shape>& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float along = vertical ? size_.y : size_.x;
    float across = vertical ? size_.x : size_.y;
    float radius = std::min(along, across) * 0.5f;
    // Size 0.5 x 1, vertical: radius 0.25 and half 0.25, so the end centres lie at y -0.25 and
    // 0.25 and the tips at -0.5 and 0.5. Made horizontal, along is 0.5, half is 0 and a circle of
    // radius 0.25 remains.
    float half = std::max(0.0f, along * 0.5f - radius); // centre to each end's centre
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 o = offset();
    // One shape: a capsule is a segment grown by its radius; with no length left, a circle.
    Shape& s = out.emplace_back();
    s.radius = radius;
    if (half > 0) {
        s.kind = Shape::Kind::Capsule;
        s.count = 2;
        s.points[0] = o - axis * half;
        s.points[1] = o + axis * half;
    } else {
        s.kind = Shape::Kind::Circle;
        s.count = 1;
        s.points[0] = o;
    }
}

} // namespace vf
