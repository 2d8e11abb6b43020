// The weapon families and the weapons each gives a skill to. A new family adds its list here and in
// WeaponBehaviours.cpp.
#pragma once

#include <vector>

#include "weapons/build/WeaponBehaviours.h"

namespace vf::WeaponFamilies {

// The sword and the hammer: gauge-fuelled thrusts.
const std::vector<WeaponBehaviour>& ThrustWeapons();
// The magnifier and the paper fan.
const std::vector<WeaponBehaviour>& Gadgets();
// The guns and launchers: pistol, rifle, bazooka, bow, grenade launcher, portal gun.
const std::vector<WeaponBehaviour>& Firearms();
// The reloading blades: katana, plasma sabre, saw, spear, knife, scythe.
const std::vector<WeaponBehaviour>& Blades();
// The lunge and leap weapons: axe, shield, boot, gloves.
const std::vector<WeaponBehaviour>& LungeWeapons();

} // namespace vf::WeaponFamilies
