// Splits a simple polygon, convex or not, into convex pieces of a bounded vertex count, for
// polygon colliders (the physics engine only takes small convex shapes).
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace vf {

// Pieces in counter-clockwise order, each with 3 to maxVertices points. False (and no pieces)
// when the outline has fewer than three distinct corners, no area, or crosses itself.
bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices, std::vector<std::vector<Vector2>>& pieces);

} // namespace vf
