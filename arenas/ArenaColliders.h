// The physics side of an arena: one collider per piece on the scenery layer, tagged for what it
// does to a fighter ("sol" ground and platforms, "mur" walls, "rebond" bouncy pads, untagged kill
// surfaces). Kept apart from the art so the builder never mixes the physics and drawing headers.
#pragma once

#include "arenas/ArenaLayout.h"

namespace vf {

class GameObject;

namespace ArenaColliders {

inline constexpr int kSceneryLayer = 10;
inline constexpr const char* kGroundTag = "sol";
inline constexpr const char* kWallTag = "mur";
inline constexpr const char* kBouncyTag = "rebond";
inline constexpr float kBounciness = 0.6f;

// Gives object (at the world origin, unrotated) the collider, tag and layer of the piece; returns
// whether the collider is a trigger.
bool AddPiece(GameObject* object, const ArenaPiece& piece);
// An axis-aligned box in world units.
void AddBox(GameObject* object, Vector2 center, Vector2 size, bool trigger);

} // namespace ArenaColliders
} // namespace vf
