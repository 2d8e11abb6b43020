// Scenery that nothing collides with: rocks, plants, trees, lamps, torches, flags, pipes, signs.
// Each is drawn standing on its position, in the ink-outlined style of the arena pieces; lights
// carry a soft glow, torches and lanterns a flame.
#pragma once

#include "arenas/ArenaLayout.h"

namespace vf {

class GameObject;

namespace DecorationArt {

// Creates the decoration as a child of parent; seed varies its small details.
GameObject* Build(GameObject* parent, const Decoration& decoration, int seed);

} // namespace DecorationArt
} // namespace vf
