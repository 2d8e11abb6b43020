/*
 * Describes a box as a four-cornered polygon plus a radius around it. The setters ignore invalid
 * or unchanged values and otherwise call ShapeChanged.
 */
#include "platform/physics/BoxCollider2D.h"

#include <string>

#include "platform/core/Log.h"

namespace vf {

void BoxCollider2D::SetSize(Vector2 size) {
    // The negated test also rejects NaN; the old size stays.
    if (!(size.x >= 0 && size.y >= 0)) {
        Log::Warning("BoxCollider2D on '" + name() + "': size (" + std::to_string(size.x) + ", " +
                     std::to_string(size.y) + ") has a side below 0");
        return;
    }
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (!(radius >= 0) || radius == edgeRadius_) return;
    edgeRadius_ = radius;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<Shape>& out) const {
    Shape& s = out.emplace_back();
    s.kind = Shape::Kind::Polygon;
    // The radius adds to the size: a 2 x 1 box with radius 0.1 reaches 1.1 and 0.6 from its
    // centre.
    s.radius = edgeRadius_;
    s.count = 4;
    Vector2 h = size_ * 0.5f, o = offset();
    s.points[0] = o + Vector2{-h.x, -h.y};
    s.points[1] = o + Vector2{h.x, -h.y};
    s.points[2] = o + Vector2{h.x, h.y};
    s.points[3] = o + Vector2{-h.x, h.y};
}

} // namespace vf
