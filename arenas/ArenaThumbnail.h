// Small pictures made from an arena's layout: the picker's thumbnail (sky, far silhouette, the
// ground and platforms, hazards in their colours) and the map's sky and water pictures.
//
// A thumbnail shows the world from x = -24 to 24 and y = -9 to 18 squeezed into the drawing's
// 1 x 1 square, so it looks right drawn at 16:9 (e.g. 160 x 90).
#pragma once

#include <memory>

#include "arenas/ArenaLayout.h"
#include "arenas/MapBackgroundData.h"

namespace vf {

class VectorDrawing;

class ArenaThumbnail {
public:
    static std::shared_ptr<const VectorDrawing> Build(const ArenaLayout& layout);
    // The map's sky (its gradient, sun or moon) and water pictures, each a full 1 x 1 square.
    static std::shared_ptr<const MapBackgroundData> Pictures(const ArenaLayout& layout);
};

} // namespace vf
