// Where a fight's fighters start: the spawn points of its arena ("spawns" in data/Arenas/<id>.json,
// fighter 1's first). The match and the practice run place them once they have chosen the arena,
// before the first physics step.
#pragma once

namespace vf {

class Character;

namespace SpawnPoints {
// Moves each fighter's root, and with it every body part and weapon, onto arena `arena`'s spawn
// point; without such an arena (logged) the fighters stay where they are.
void PlaceFighters(Character* fighter1, Character* fighter2, int arena);
} // namespace SpawnPoints

} // namespace vf
