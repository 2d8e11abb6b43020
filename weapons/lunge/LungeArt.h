// The pieces the lunge and leap weapons' skills show and send out, built into a weapon by the
// lunge family's attach functions: the axe's head trigger and rocks, the shield's shock wave, the
// boot's trail and blast, the gloves' second glove, jets and flying fists. Positions are in weapon
// space as fighter 1 holds it (WeaponDefinition.h); fighter 2's are mirrored here.
#pragma once

#include "platform/core/Math.h"

namespace vf {

class GameObject;
class Rigidbody2D;
struct WeaponMount;

namespace LungeArt {

// A trigger circle at the axe's head that feels the ground.
GameObject* AddHeadTrigger(GameObject* weapon, const WeaponMount& mount, Vector2 center, float radius);
// A rock that rises from the ground where it is put (Montagne), hurts what it meets (tagged
// "arme") and crumbles after `lifeSteps`; inactive.
GameObject* AddRock(GameObject* weapon, const WeaponMount& mount, int lifeSteps);
// A shock wave that flies along its +x, hurts what it meets (tagged "arme") and fades; inactive.
GameObject* AddShockWave(GameObject* weapon, const WeaponMount& mount);
// The boot's trail of sparks from `at`, always on; the boot colours it.
GameObject* AddTrail(GameObject* weapon, const WeaponMount& mount, Vector2 at);
// A blast: a flash, debris and smoke where it is put, and a shove of the other side's bodies
// (its KnockBack child, shown with it for a few steps); inactive.
GameObject* AddBlast(GameObject* weapon, const WeaponMount& mount, float radius);
// A copy of the weapon (a glove) on the other hand, hinged to it as the weapon is to its own hand.
GameObject* AddOtherGlove(GameObject* weapon, const WeaponMount& mount, Rigidbody2D* otherHand);
// A flying fist: a copy of the weapon's look that hurts (tagged "arme") with a jet behind it,
// gone on its first contact or after `lifeSteps`; inactive.
GameObject* AddFist(GameObject* weapon, const WeaponMount& mount, int lifeSteps);

} // namespace LungeArt
} // namespace vf
