// A picture seen in a mirror, left and right swapped: what a fighter facing the other way shows.
#pragma once

#include <memory>

namespace vf {

class VectorDrawing;

std::shared_ptr<const VectorDrawing> MirroredDrawing(const VectorDrawing& drawing);

} // namespace vf
