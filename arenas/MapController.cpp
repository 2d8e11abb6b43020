/*
 * Fills the lists of arena templates and pictures and picks a random template.
 */
#include "arenas/MapController.h"

#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaThumbnail.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace vf {

void MapController::UseShippedArenas() {
    Maps = ArenaBuilder::Templates();
    // Cleared first, so a second call replaces the pictures instead of appending duplicates.
    MapSprites.clear();
    for (const ArenaLayout& layout : ArenaCatalog::All()) MapSprites.push_back(ArenaThumbnail::Build(layout));
}

Prefab MapController::GetTournamentRandomMap() const {
    int index = Random::Range(0, static_cast<int>(Maps.size()));
    // With no maps this check fails for whatever index was drawn.
    if (index < 0 || index >= static_cast<int>(Maps.size())) {
        Log::Error("MapController: no maps to choose a tournament map from");
        return {};
    }
    return Maps[static_cast<size_t>(index)];
}

} // namespace vf
