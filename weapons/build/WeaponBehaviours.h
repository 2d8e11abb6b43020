// Gives a freshly built weapon its skill: the behaviour components and the pieces they show, by
// weapon id. WeaponFactory calls it for every weapon while it builds them (the objects are still
// inactive). Every weapon gets a PauseWeapon holding its behaviours still until the fight starts.
//
// Each weapon family lists its weapons with the function that attaches their behaviour
// (WeaponFamilies.h); a weapon no family lists fights as a plain melee weapon.
#pragma once

#include <string>

namespace vf {

class Component;
class GameObject;
struct WeaponMount;

// A family's way of giving one of its weapons its skill; returns the behaviour the fight unpauses.
using AttachWeaponBehaviour = Component* (*)(GameObject* weaponRoot, const WeaponMount& mount);

struct WeaponBehaviour {
    const char* weaponId;
    AttachWeaponBehaviour attach;
};

namespace WeaponBehaviours {
void Attach(const std::string& weaponId, GameObject* weaponRoot, const WeaponMount& mount);
} // namespace WeaponBehaviours

} // namespace vf
