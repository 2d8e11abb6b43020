/*
 * Guards the radius of a circle and hands it to the sync as a single shape.
 */
#include "platform/physics/CircleCollider2D.h"

#include <string>

#include "platform/core/Log.h"

namespace vf {

void CircleCollider2D::SetRadius(float radius) {
    // The negated test also turns away NaN, which a plain radius < 0 would let through.
    if (!(radius >= 0)) {
        Log::Warning("CircleCollider2D on '" + name() + "': radius " + std::to_string(radius) + " is below 0");
        return;
    }
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<Shape>& out) const {
    Shape& s = out.emplace_back();
    s.kind = Shape::Kind::Circle;
    s.radius = radius_;
    s.count = 1;
    s.points[0] = offset();
}

} // namespace vf
