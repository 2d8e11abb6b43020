/*
 * Compares lists of ids taken from data that is already loaded and returns each finding as one
 * line of text that begins with the file concerned. Weapons, arenas and catalogue records are
 * first reduced to a List, so one routine, MatchByPosition, can compare either pair. The combat
 * tuning is keyed by id and has no order, so there only existence counts, and pictures are tried
 * by loading them. Nothing is logged or changed here: an empty result means the check passed, and
 * the caller decides what an error leads to.
 */
#include "app/ContentCheck.h"

#include <map>
#include <set>

#include "arenas/ArenaCatalog.h"
#include "core/hits/CombatTuning.h"
#include "platform/graphics/Art.h"
#include "platform/store/DataFolder.h"
#include "progression/Catalogue.h"
#include "weapons/build/WeaponCatalog.h"

namespace vf::ContentCheck {
namespace {

// Messages assume that a record's file is named after its id, so the path shown is right only
// while the two agree.
std::string FileOf(const List& list, const std::string& id) { return list.folder + "/" + id + ".json"; }

List WeaponList(const std::vector<WeaponDefinition>& weapons) {
    List list{DataFolder::DisplayName(WeaponCatalog::kFolder), {}};
    for (const WeaponDefinition& weapon : weapons) list.ids.push_back(weapon.id);
    return list;
}

// Works for any record type with an assetName; that name is what has to equal the definition's id.
template <class T>
List RecordList(const char* folder, const std::vector<T>& items) {
    List list{DataFolder::DisplayName(folder), {}};
    for (const T& item : items) list.ids.push_back(item.assetName);
    return list;
}

} // namespace

std::vector<std::string> MatchByPosition(const List& records, size_t first, const List& definitions,
                                         const std::string& kind) {
    // emplace leaves an existing key alone, so when an id is repeated the index of its first
    // appearance is the one compared below.
    std::map<std::string, size_t> recordPlace, definitionIndex;
    for (size_t i = 0; i < records.ids.size(); ++i) recordPlace.emplace(records.ids[i], i);
    for (size_t k = 0; k < definitions.ids.size(); ++k) definitionIndex.emplace(definitions.ids[k], k);

    std::vector<std::string> errors;
    // Records before `first` have no definition by design and are skipped here, though they keep
    // their places in recordPlace.
    for (size_t i = first; i < records.ids.size(); ++i) {
        const std::string& id = records.ids[i];
        if (!definitionIndex.count(id))
            errors.push_back(FileOf(records, id) + ": id: \"" + id + "\" names no " + kind + " (there is no " +
                             FileOf(definitions, id) + ")");
    }
    for (size_t k = 0; k < definitions.ids.size(); ++k) {
        const std::string& id = definitions.ids[k];
        if (!recordPlace.count(id))
            errors.push_back(FileOf(definitions, id) + ": order: " + kind + " " + std::to_string(k) +
                             " has no catalogue record (there is no " + FileOf(records, id) + ")");
    }
    // With a partner missing every later pair is out of place; the missing one is the news.
    if (!errors.empty()) return errors;
    // Every definition has a record by now, so at() cannot throw. With first = 1, records {r, b,
    // a} and definitions {a, b}, a is definition 0 and belongs at place 1 but sits at 2, while b
    // belongs at 2 but sits at 1: two errors.
    for (size_t k = 0; k < definitions.ids.size(); ++k) {
        const std::string& id = definitions.ids[k];
        size_t place = recordPlace.at(id);
        if (place != first + k)
            errors.push_back(FileOf(records, id) + ": order: puts \"" + id + "\" at catalogue place " +
                             std::to_string(place) + ", but " + FileOf(definitions, id) + " is " + kind + " " +
                             std::to_string(k) + ", which belongs at place " + std::to_string(first + k));
    }
    return errors;
}

std::vector<std::string> CatalogueAgainstDefinitions(const Catalogue& catalogue,
                                                     const std::vector<WeaponDefinition>& weapons,
                                                     const std::vector<ArenaLayout>& arenas) {
    List arenaList{DataFolder::DisplayName(ArenaCatalog::kFolder), {}};
    for (const ArenaLayout& arena : arenas) arenaList.ids.push_back(arena.id);
    // Weapon 0 is the random entry in both lists; map entry 0 is the random arena, which has no layout.
    std::vector<std::string> errors =
        MatchByPosition(RecordList(Catalogue::kWeaponsFolder, catalogue.Weapons), 0, WeaponList(weapons), "weapon");
    List maps = RecordList(Catalogue::kMapsFolder, catalogue.Maps);
    // The returned vector lives until the loop ends, so its strings can be moved out. Map errors
    // follow the weapon errors.
    for (std::string& error : MatchByPosition(maps, 1, arenaList, "arena")) errors.push_back(std::move(error));
    return errors;
}

std::vector<std::string> CombatAgainstWeapons(const CombatTuning& combat, const std::vector<WeaponDefinition>& weapons) {
    List weaponList = WeaponList(weapons);
    // The check runs one way: a tuned id must be a weapon, but a weapon without tuning is not
    // reported here.
    std::set<std::string> weaponIds(weaponList.ids.begin(), weaponList.ids.end());
    const std::string combatFile = DataFolder::DisplayName(CombatTuning::kFile);
    std::vector<std::string> errors;
    for (const auto& [id, power] : combat.weapons)
        if (!weaponIds.count(id))
            errors.push_back(combatFile + ": weapons." + id + ": names no weapon (there is no " +
                             FileOf(weaponList, id) + ")");
    return errors;
}

std::vector<std::string> CataloguePictures(const Catalogue& catalogue) {
    // Only the first line of a load error is quoted; if it has no line break, find gives npos and
    // substr keeps the whole text.
    std::vector<std::string> errors;
    // A broken picture lists its own errors where it is loaded; the record says which one it needs.
    for (const Catalogue::NamedDrawing& named : catalogue.Drawings)
        if (auto drawing = Art::Load(named.name); !drawing)
            errors.push_back(named.file + ": " + named.field + ": the drawing \"" + named.name +
                             "\" does not load: " + drawing.Error().substr(0, drawing.Error().find('\n')));
    return errors;
}

} // namespace vf::ContentCheck
