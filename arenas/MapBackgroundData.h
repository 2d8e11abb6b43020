// The two pictures a map hands to whoever frames it (menus, transitions): its sky and its water.
// Built once per arena from its background description and shared.
#pragma once

#include <memory>

namespace vf {

class VectorDrawing;

struct MapBackgroundData {
    std::shared_ptr<const VectorDrawing> Sky;
    std::shared_ptr<const VectorDrawing> Water;
};

} // namespace vf
