// The game's vector pictures (data/Art/<name>.json), loaded on first use and shared. A missing or
// broken picture logs its error once and draws nothing. Pictures the game makes itself (the arenas'
// thumbnails) are provided under a name at start-up, before any scene runs, and then shared by
// every runtime of the process.
#pragma once

#include <memory>
#include <string>

namespace vf {

class VectorDrawing;

namespace Art {
std::shared_ptr<const VectorDrawing> Drawing(const std::string& name);
void Provide(const std::string& name, std::shared_ptr<const VectorDrawing> drawing);
} // namespace Art

} // namespace vf
