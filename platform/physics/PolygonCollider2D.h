// A polygon collider from an outline of points in object space (around the offset); a concave
// outline is split into convex pieces.
#pragma once

#include "platform/physics/Collider2D.h"

namespace vf {

class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    // An outline that crosses itself or has no area is refused with a log line.
    bool SetPoints(std::vector<Vector2> points);

    void BuildShapes(std::vector<Shape>& out) const override;

private:
    std::vector<Vector2> points_;
    std::vector<std::vector<Vector2>> pieces_;
};

} // namespace vf
