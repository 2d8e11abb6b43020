// The ready sign of a reloading weapon (ReloadWeapon::symboleUlt and its kin): a round lamp with a
// dark rim set into the weapon at a point of its art, drawn over it, with a breathing halo while it
// shows a ready colour (ReadyGlow); the weapon colours it by the state of its skill. Positions are
// in weapon space as fighter 1 holds it (WeaponDefinition.h).
#pragma once

#include "platform/core/Math.h"

namespace vf {

class GameObject;
class SpriteRenderer;
struct WeaponMount;

namespace ReadySign {

inline constexpr float kRadius = 0.11f;

SpriteRenderer* Add(GameObject* weapon, const WeaponMount& mount, Vector2 at, float radius = kRadius);

} // namespace ReadySign
} // namespace vf
