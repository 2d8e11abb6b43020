// The look of an arena piece: shaded body, lit top strip, surface pattern and ink outline for solid
// pieces, striped pads, and the animated hazards (glowing bubbling lava, waving water, spikes,
// crackling fences, the dark of a pit). ArenaBuilder calls it for each piece.
#pragma once

#include "arenas/ArenaLayout.h"

namespace vf {

class GameObject;

namespace PieceArt {

// Adds the renderers that show the piece to object (which sits at the world origin, unrotated);
// order is the piece's place in the layout, seed varies the scattered details.
void Build(GameObject* object, const ArenaPiece& piece, int order, int seed);

} // namespace PieceArt
} // namespace vf
