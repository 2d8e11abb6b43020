/*
 * Stores a line of points and emits one edge shape for each pair of neighbours. The setters call
 * ShapeChanged after storing a new value; refused input leaves the old one in place.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <string>

#include "platform/core/Log.h"

namespace vf {

bool EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) {
        Log::Warning("EdgeCollider2D on '" + name() + "': needs at least 2 points, got " +
                     std::to_string(points.size()));
        return false;
    }
    points_ = std::move(points);
    ShapeChanged();
    return true;
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    // NaN fails the comparison and is refused along with negative radii.
    if (!(radius >= 0) || radius == edgeRadius_) return;
    edgeRadius_ = radius;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<Shape>& out) const {
    // Separate two-sided segments: a chain in the engine would only collide from one side.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        // Four points give the edges 0-1, 1-2 and 2-3; nothing joins the last point to the first.
        Shape& s = out.emplace_back();
        s.kind = Shape::Kind::Edge;
        s.radius = edgeRadius_;
        s.count = 2;
        s.points[0] = points_[i] + offset();
        s.points[1] = points_[i + 1] + offset();
    }
}

} // namespace vf
