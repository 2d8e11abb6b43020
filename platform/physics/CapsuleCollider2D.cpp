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
    float half = std::max(0.0f, along * 0.5f - radius); // centre to each circle's centre
    Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
    Vector2 o = offset();

    if (half > 0) {
        Shape& box = out.emplace_back();
        box.kind = Shape::Kind::Polygon;
        box.count = 4;
        box.points[0] = o - axis * half - side * radius;
        box.points[1] = o - axis * half + side * radius;
        box.points[2] = o + axis * half + side * radius;
        box.points[3] = o + axis * half - side * radius;
    }
    for (float end : {-half, half}) {
        Shape& circle = out.emplace_back();
        circle.kind = Shape::Kind::Circle;
        circle.radius = radius;
        circle.count = 1;
        circle.points[0] = o + axis * end;
        if (half == 0) break;
    }
}

} // namespace vf
