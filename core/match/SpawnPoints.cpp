/*
 * Looks up the arena's layout and moves each fighter's transform to its spawn, entry 0 for fighter
 * 1, with z set to 0; a null fighter is skipped.
 */
#include "core/match/SpawnPoints.h"

#include "arenas/ArenaCatalog.h"
#include "core/rig/Character.h"
#include "platform/core/Transform.h"

namespace vf {

void SpawnPoints::PlaceFighters(Character* fighter1, Character* fighter2, int arena) {
    const ArenaLayout* layout = ArenaCatalog::Get(arena);
    if (!layout) return;
    Character* fighters[2] = {fighter1, fighter2};
    for (int i = 0; i < 2; ++i) {
        if (!fighters[i]) continue;
        Vector2 spawn = layout->spawns[i];
        fighters[i]->transform()->SetPosition({spawn.x, spawn.y, 0});
    }
}

} // namespace vf
