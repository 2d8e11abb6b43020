// An open chain of line segments in object space (around the offset), solid from both sides;
// a positive edge radius gives it thickness.
#pragma once

#include "platform/physics/Collider2D.h"

namespace vf {

class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // Needs at least two points; fewer are refused with a log line.
    bool SetPoints(std::vector<Vector2> points);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    void BuildShapes(std::vector<Shape>& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

} // namespace vf
