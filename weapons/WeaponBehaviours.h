// Gives a freshly built weapon its skill: the behaviour components and the pieces they show, by
// weapon id. WeaponFactory calls it for every weapon while it builds them (the objects are still
// inactive). Every weapon gets a PauseWeapon holding its behaviours still until the fight starts.
#pragma once

#include <string>

namespace vf {

class GameObject;
struct WeaponMount;

namespace WeaponBehaviours {
void Attach(const std::string& weaponId, GameObject* weaponRoot, const WeaponMount& mount);
} // namespace WeaponBehaviours

} // namespace vf
