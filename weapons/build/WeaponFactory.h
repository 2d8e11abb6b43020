// Builds the catalogue's weapons into a fighter's weapon holder (FighterOptions::buildWeapons):
// one inactive child per catalogue entry, in order, named by weapon id; the match shows one with
// Character::SetWeapon. Each weapon but the random entry (an empty object) is a body of its own
// hinged to the hand at its grip:
//   <id>          Rigidbody2D (continuous), HingeJoint2D to the hand, WeaponGrip
//     <part>...   one per part: its collider and its sprite; hurting parts on the side's layer,
//                 tagged "arme", the others on its second layer, untagged
// then WeaponBehaviours gives it its skill.
// Fighter 2's weapons are the mirror images, so every weapon points at the opponent.
#pragma once

namespace vf {

struct WeaponMount;

namespace WeaponFactory {
void BuildAll(const WeaponMount& mount);
} // namespace WeaponFactory

} // namespace vf
