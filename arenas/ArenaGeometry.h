// Plane geometry the arena art is made with: winding, clipping to a horizontal band, the inside
// spans of a polygon along a horizontal line, and the edges that face the sky (where the lit top
// strips, grass and snow go). Pure functions on world or local points.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace vf::ArenaGeometry {

// Positive for counter-clockwise outlines.
float SignedArea(const std::vector<Vector2>& polygon);
bool Contains(const std::vector<Vector2>& polygon, Vector2 point);
// The part of the polygon with y >= minY (keepAbove) or y <= maxY; empty when nothing is left.
std::vector<Vector2> ClipAbove(const std::vector<Vector2>& polygon, float minY);
std::vector<Vector2> ClipBelow(const std::vector<Vector2>& polygon, float maxY);
// The part of the polygon inside a convex counter-clockwise clip outline.
std::vector<Vector2> ClipConvex(const std::vector<Vector2>& polygon, const std::vector<Vector2>& convexClip);
// The x ranges inside the polygon along the line at height y, left to right.
std::vector<std::pair<float, float>> Spans(const std::vector<Vector2>& polygon, float y);

struct Segment {
    Vector2 a, b;
};
// Edges of a counter-clockwise outline whose outside faces up (normal y above minNormalY).
std::vector<Segment> TopEdges(const std::vector<Vector2>& polygon, float minNormalY = 0.45f);

float MinY(const std::vector<Vector2>& polygon);
float MaxY(const std::vector<Vector2>& polygon);

} // namespace vf::ArenaGeometry
