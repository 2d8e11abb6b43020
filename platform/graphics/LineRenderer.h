// Draws a line through a list of points with a width and a colour that change from start to end:
// aiming guides, rope and chain links, weapon trails, arena wires.
//
// Units: positions are world units (useWorldSpace) or local to the object (scaled and rotated by
// its transform); widths are world units in world space, local units otherwise.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace vf {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;       // joins the last point back to the first
    bool roundCapsAndJoins = true; // else butt ends and mitred corners

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;

private:
    std::vector<Vector2> points_;  // device pixels, reused every frame
    std::vector<float> lengths_;   // distance along the line to each point
};

} // namespace vf
