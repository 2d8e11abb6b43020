// The objects the guns and launchers fire and show, built with the weapon: the pool they live in,
// the muzzle, the shots themselves (bodies, colliders and looks in the house vector style) and
// their small effects. Positions are in weapon space as fighter 1 holds it (WeaponDefinition.h);
// fighter 2's are mirrored here. Every shot is built inactive on its fighter's side layer, so it
// never meets its own fighter, and hurts (tagged "arme") only when asked.
#pragma once

#include "platform/core/Math.h"

namespace vf {

class GameObject;
class SpriteRenderer;
class Transform;
struct WeaponMount;

namespace ShotArt {

// The weapon's ShotPool, under the fighter's root.
GameObject* Pool(GameObject* weapon, const WeaponMount& mount);
// The weapon's frame for its shots at `at`, turned so that `launch` (a direction in a shot's own
// frame) points out of the barrel.
Transform* Muzzle(GameObject* weapon, const WeaponMount& mount, Vector2 at, Vector2 launch);

struct Body {
    float mass = 0.05f;
    float gravityScale = 0.15f;
    float bounciness = 0;
    int lifeSteps = 150; // a miss frees its place in the pool after this
};

// A glowing slug along `along` (its launch direction in its own frame), length and radius in
// world units.
GameObject* Bullet(Transform* pool, const WeaponMount& mount, const char* name, Vector2 along, float length,
                   float radius, Color glow, const Body& body);
// An arrow along its own +y, head first.
GameObject* Arrow(Transform* pool, const WeaponMount& mount, const Body& body);
// A rocket along its own -y with a trail of flame.
GameObject* Rocket(Transform* pool, const WeaponMount& mount, const char* name, float length, const Body& body);
// A round bomb with a burning fuse.
GameObject* Bomb(Transform* pool, const WeaponMount& mount, const Body& body);
// A swirling ball of portal light along its own -x.
GameObject* PortalShot(Transform* pool, const WeaponMount& mount, const char* name, Color color, const Body& body);
// The oval a portal shot opens where it lands; goes after `lifeSteps`.
GameObject* PortalRing(Transform* pool, const WeaponMount& mount, const char* name, Color color, int lifeSteps);

// A quick burst of sparks where a shot ends.
GameObject* Sparks(Transform* pool, const WeaponMount& mount, Color color, int count);
// A puff of smoke (or a back blast) at `at` on the weapon, shown for a moment when activated.
GameObject* Puff(GameObject* weapon, const WeaponMount& mount, const char* name, Vector2 at, Vector2 along,
                 Color color);
// A small sprite on the weapon at `at`: a ready sign the weapon tints.
GameObject* Sign(GameObject* weapon, const WeaponMount& mount, const char* name, Vector2 at);
// Such a sign drawn by a sprite just above the weapon's own drawing.
SpriteRenderer* SignSprite(GameObject* weapon, const WeaponMount& mount, const char* name, Vector2 at);

} // namespace ShotArt
} // namespace vf
