// The looks of the arena props, in the ink-outlined style of the arena pieces. Pictures that a prop
// tints or swaps while it plays (a breakable block greying, a mine's cap arming, a statue's eyes, a
// bouncer's flash) are vector drawings in the object's own units, drawn at size 1 x 1; what never
// changes is scenery. Flames and sparks are particles over the fighters.
#pragma once

#include <memory>

#include "arenas/ArenaLayout.h"
#include "platform/core/Math.h"

namespace vf {

class GameObject;
class VectorDrawing;

namespace PropArt {

// Draw order (Renderer::sortingLayerOrder) of flames and blasts: over the fighters and the hazards.
inline constexpr int kEffectsLayer = 26;

using Drawing = std::shared_ptr<const VectorDrawing>;

// A block of the material, size wide and high around the origin: body, lit top, pattern, ink.
Drawing Block(Material material, Vector2 size);
// A bounce block in white and pale greys, for its flash colour to tint.
Drawing Bouncer(Vector2 size);
// A mine's dome on its plate, standing on the origin; its light (on top, at kMineLightHeight) is a
// sprite of its own, white for the armed colour to tint.
inline constexpr float kMineLightHeight = 0.62f;
Drawing Mine();
// A fire statue standing on the origin, facing right, its eyes and mouth dark or glowing.
Drawing Statue(Material material, bool glowing);
// A round bomb with its fuse, around the origin.
Drawing Bomb(float radius);
// A meteor's glowing rock, around the origin.
Drawing Meteor(float radius);

// Scenery and effects, built as children of (or renderers on) object.
// The two cables of a lift from its bottom to riseUnits above, behind it.
void LiftCables(GameObject* slot, float width, float riseUnits, int order);
// A gear of the radius around object's origin, in the colour; it spins with object.
void Gear(GameObject* object, float radius, Color color, int order);
// The pivot a turnstile turns about, on its object.
void Pivot(GameObject* turnstile, int order);
// The sparks of a lit fuse.
void FuseSparks(GameObject* fuse);
// A meteor's burning trail.
void MeteorTrail(GameObject* rock);
// A jet of fire along object's right axis, lengthUnits long; replays when object is activated.
void Flame(GameObject* fire, float lengthUnits);

} // namespace PropArt
} // namespace vf
