// The pieces the blade weapons' skills show and send out, built into a weapon by the blade family's
// attach functions: the katana's flame, the plasma sabre's glows, power signs, bolt and gust, the
// knife's trace and thrown double, the scythe's reaping circle. Positions are in weapon space as
// fighter 1 holds it (WeaponDefinition.h); fighter 2's are mirrored here.
#pragma once

#include "platform/core/Math.h"

namespace vf {

class GameObject;
class LineRenderer;
struct WeaponMount;

namespace BladeArt {

// An inactive flame licking up along the blade from `from` to `to`.
GameObject* AddBladeFlame(GameObject* weapon, const WeaponMount& mount, Vector2 from, Vector2 to);

// A soft plasma halo along a blade, shown.
GameObject* AddPlasmaGlow(GameObject* weapon, const WeaponMount& mount, Vector2 from, Vector2 to);
// The second blade out of the back of the hilt, mirrored about `hiltMiddle` from the blade part,
// with a halo over both blades; inactive.
GameObject* AddBackBlade(GameObject* weapon, const WeaponMount& mount, const GameObject* bladePart, float hiltMiddle,
                         Vector2 frontFrom, Vector2 frontTo);
// A power's charge sign at the hilt, inactive: crackling violet streaks (lightning) or gold
// puffs drawn in (the force punch).
GameObject* AddLightningCharge(GameObject* weapon, const WeaponMount& mount, Vector2 at);
GameObject* AddPunchCharge(GameObject* weapon, const WeaponMount& mount, Vector2 at);
// A bolt of `length` along its +x that hurts what it touches (tagged "arme", so the fight arms
// it), fading after a flash; inactive, moved on its own.
GameObject* AddLightningBolt(GameObject* weapon, const WeaponMount& mount, float length);
// A gust of `length` along its +x that throws the opponent's bodies along it; inactive.
GameObject* AddForceGust(GameObject* weapon, const WeaponMount& mount, float length);

// The spear head's steel socket, from `from` to `to` behind the head, drawn under the shaft: it
// shows between shaft and head when the head strikes out.
void AddHeadSocket(GameObject* head, const WeaponMount& mount, Vector2 from, Vector2 to);

// The knife's slash trace: a line on an object that stays with the fighter's root, in units of
// `unit` world units; inactive.
LineRenderer* AddSlashTrace(const WeaponMount& mount, float unit);
// A flying copy of the weapon's parts that hurts (its hurting parts' outline, tagged "arme"),
// gone on its first contact or after `lifeSteps`; inactive.
GameObject* AddThrownCopy(GameObject* weapon, const WeaponMount& mount, float mass, int lifeSteps);

// The scythe's reaping circle: a trigger circle in units of `unit` world units that draws the
// opponent's bodies to its centre, drawn at the circle's size; inactive.
GameObject* AddReapingCircle(GameObject* weapon, const WeaponMount& mount, float unit);

} // namespace BladeArt
} // namespace vf
