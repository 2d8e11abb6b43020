// Builds a fighter from the rig data: the root ("Perso" or "Perso 2") with its eleven body parts
// as direct children, joints, controllers (legs, feet, upright torso, arm controller), the
// appearance components, the shield bubble, the charge bar and the weapon holder.
//
// Layers: fighter 1's body parts are on 8, fighter 2's on 11 (9 and 12 hold weapon parts that do
// not hurt); a fighter's own parts and weapons never collide with each other (ConfigureLayers sets
// the matrix). Weapon skills put what they move or send out on their side's skill layer (18 for
// fighter 1, 19 for fighter 2), which passes through its own fighter, and a fighter that must touch
// nobody on the pass-through layer 20, which meets the arena only.
#pragma once

#include <functional>
#include <string>

#include "core/rig/WeaponMount.h"
#include "platform/core/Math.h"

namespace vf {

class Character;
struct RigTuning;

struct FighterOptions {
    bool playerTwo = false;
    Vector2 spawn;
    // Builds the weapons into the holder (the weapons module); none when empty.
    std::function<void(const WeaponMount&)> buildWeapons;
};

namespace FighterPrefab {

constexpr int kSideLayer1 = 8, kSecondLayer1 = 9, kSceneryLayer = 10, kSideLayer2 = 11, kSecondLayer2 = 12;
// The sides' skill layers: what a fighter's skill spawns meets the other side and the arena.
constexpr int kSkillLayer1 = 18, kSkillLayer2 = 19;
// Passes through both fighters and itself but stands on the arena: ghosts, spent shots.
constexpr int kPassThroughLayer = 20;

Character* Build(const RigTuning& rig, const FighterOptions& options);
// The collision matrix the fight relies on: each side ignores itself, its skill layer included;
// the pass-through layer ignores both sides and itself.
void ConfigureLayers();

} // namespace FighterPrefab
} // namespace vf
