// The game's vector pictures (data/Art/<name>.json), loaded on first use and shared. A missing or
// broken picture logs its error once and draws nothing.
#pragma once

#include <memory>
#include <string>

namespace vf {

class VectorDrawing;

namespace Art {
std::shared_ptr<const VectorDrawing> Drawing(const std::string& name);
} // namespace Art

} // namespace vf
