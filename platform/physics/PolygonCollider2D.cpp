/*
 * Keeps an outline beside its convex pieces and emits one polygon shape per piece. The splitting
 * happens when the outline is set, so building shapes only copies points.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/Log.h"
#include "platform/physics/ConvexDecomposition.h"

namespace vf {

PolygonCollider2D::PolygonCollider2D() {
    points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    DecomposeConvex(points_, 8, pieces_);
}

bool PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    std::vector<std::vector<Vector2>> pieces;
    // Splitting into a local list leaves both members untouched on failure, so the outline and its
    // pieces keep matching.
    if (!DecomposeConvex(points, 8, pieces)) {
        Log::Warning("PolygonCollider2D on '" + name() + "': the outline of " + std::to_string(points.size()) +
                     " points crosses itself or has no area; kept the previous one");
        return false;
    }
    points_ = std::move(points);
    pieces_ = std::move(pieces);
    ShapeChanged();
    return true;
}

void PolygonCollider2D::BuildShapes(std::vector<Shape>& out) const {
    for (const auto& piece : pieces_) {
        Shape& s = out.emplace_back();
        s.kind = Shape::Kind::Polygon;
        s.count = static_cast<int>(piece.size());
        // The offset is added here, so pieces_ stays valid when it changes.
        for (size_t i = 0; i < piece.size(); ++i) s.points[i] = piece[i] + offset();
    }
}

} // namespace vf
