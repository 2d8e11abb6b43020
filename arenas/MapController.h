// The arenas a match can be played in: one map template (a prefab that builds the arena) and one
// picker picture per arena, in catalogue order, plus the Survival course maps. Lives for the whole
// game; the match start asks it for the tournament's random arena.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Prefab.h"
#include "progression/Singleton.h"

namespace vf {

class VectorDrawing;

class MapController final : public Singleton<MapController> {
public:
    // The picker's "random arena" entry; arena i is picker entry i + 1.
    static constexpr int RandomMapIndex = 0;

    std::vector<Prefab> SurrvialMaps;
    std::vector<Prefab> Maps;
    std::vector<std::shared_ptr<const VectorDrawing>> MapSprites;

    // Fills Maps and MapSprites with the shipped arenas (ArenaCatalog), in order.
    void UseShippedArenas();

    // Maps[i] for a uniformly drawn i; an empty template (logged) when there are no maps.
    Prefab GetTournamentRandomMap() const;
};

} // namespace vf
