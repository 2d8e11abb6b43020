// The Survival course as a map template: the course's ground, walls and look from its data file
// (data/SurvivalCourse), the generator with its templates, the opponents waiting along the start of
// the course, the health bar over fighter 1's head and the score at the top of the screen.
#pragma once

#include "platform/core/Prefab.h"

namespace vf {

class ArenaLayout;

namespace SurvivalMapPrefab {

inline constexpr const char* kFolder = "SurvivalCourse";
// Opponents the course keeps in play at once.
inline constexpr int kOpponents = 2;
// Stickman opponents (the fighters' rig) waiting along the course; each is beaten once.
inline constexpr int kStickmen = 1;
// The course's background, among the arenas' backgrounds behind the fight.
inline constexpr const char* kBackgroundName = "SurvivalBackground";

// The course's layout (read once; null, logged, when the file is broken or missing).
const ArenaLayout* Layout();
Prefab Template();

} // namespace SurvivalMapPrefab
} // namespace vf
