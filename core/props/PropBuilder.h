// Builds an arena's props as the arena is built: the fight scene installs Build as
// ArenaBuilder::onProps. Each slot's prop goes under the slot's object, and every arena also keeps
// a meteor shower for the gem gauntlet's power: an object named "MeteoreApparition" under the root,
// whose MeteoreApparition drops nothing until the weapon switches it on.
//
// Props stand on the scenery layer. Platforms, blocks and statues are ground ("sol") to the feet,
// the bouncer a bouncy pad ("rebond"); a mine is a trigger, the time bomb a loose ball anyone can
// kick about. Mines, the bomb and the meteors go off in the pooled blast of core/hits/Blast.h, armed
// against both fighters of the match; a statue's flame burns through PropHarm.
#pragma once

#include "arenas/ArenaLayout.h"

namespace vf {

class GameObject;

namespace PropBuilder {

// How every arena's meteor shower is tuned: a drop every dropSeconds, from over the walls' span.
inline constexpr float kMeteorDropSeconds = 0.5f;
inline constexpr int kMeteorPool = 3;
inline constexpr float kMeteorDamage = 0.1f;

void Build(GameObject* root, const ArenaLayout& layout);
// One prop as a child of its slot's object; order places its art among the arena's.
GameObject* BuildProp(GameObject* slot, const ArenaProp& prop, int order);

} // namespace PropBuilder
} // namespace vf
