// The objects a skill moves or sends out (a thrown knife, a rock, a shock wave, a blast), built
// with the weapon and kept for the whole fight: each is an inactive child of the weapon with a body
// of its own, so it moves on its own once shown, on its side's skill layer, which passes through its
// own fighter. A pooled object is free while it is inactive; showing it takes it, and it hides
// itself again (a lifetime, a fade) to go back to its pool.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"

namespace vf {

class GameObject;
struct WeaponMount;

namespace SkillObject {

// Fighter 1's skill layer, or fighter 2's.
int Layer(const WeaponMount& mount);
// An inactive child of the weapon with its own body: a kinematic one stays where it is put, a
// dynamic one flies (continuous collision, never asleep).
GameObject* Make(GameObject* weapon, const WeaponMount& mount, const char* name, RigidbodyType2D type);
// The first free (inactive) object of a pool, or null when all are out.
GameObject* FirstFree(const std::vector<Ref<GameObject>>& pool);
// Gives `to` the look of the weapon's parts (a child sprite per part, drawn as on the weapon) and
// the outline of its hurting parts as its own colliders, tagged "arme": a flying double of the
// weapon. Parts are the weapon's children that carry a collider and a sprite.
void CopyParts(const GameObject* weapon, GameObject* to);

} // namespace SkillObject
} // namespace vf
