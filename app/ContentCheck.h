// Checks that the data files agree with one another once each has been read on its own: the
// catalogue's weapon and map records against the weapon definitions and arenas they stand for, the
// combat tuning against the weapons, the pictures the records name. Catalogue positions are
// identities (pickers and saved brackets refer to items by index), so a record stands for the
// definition at its own position: nothing is reordered, a mismatch is an error. Start-up runs each
// check whose files have loaded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vf {

struct ArenaLayout;
struct Catalogue;
struct CombatTuning;
struct WeaponDefinition;

namespace ContentCheck {

// The ids of a folder's records in list order; the folder as messages name it ("data/Weapons").
struct List {
    std::string folder;
    std::vector<std::string> ids;
};

// An error for each record from records.ids[first] on that names no definition, each definition
// without a record, and, when every one has its partner, each record not at the place of its
// definition (definition k belongs at place first + k). `kind` names a definition ("weapon").
std::vector<std::string> MatchByPosition(const List& records, size_t first, const List& definitions,
                                         const std::string& kind);

// The catalogue's weapon records against the weapon definitions, its map records against the arenas.
std::vector<std::string> CatalogueAgainstDefinitions(const Catalogue& catalogue,
                                                     const std::vector<WeaponDefinition>& weapons,
                                                     const std::vector<ArenaLayout>& arenas);
// The weapons the combat tuning names must exist.
std::vector<std::string> CombatAgainstWeapons(const CombatTuning& combat, const std::vector<WeaponDefinition>& weapons);
// The drawings the catalogue's records name must load (run once the arenas' thumbnails are provided).
std::vector<std::string> CataloguePictures(const Catalogue& catalogue);

} // namespace ContentCheck
} // namespace vf
