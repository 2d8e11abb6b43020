/*
 * Turns a data folder into weapon definitions and keeps one list per thread. All and Get go
 * through Load when the list is not there yet, and Load goes through Read, which itself keeps
 * nothing. The list is stored once, after a read without errors, and is not replaced later, so
 * references and pointers into it hold while the thread lives.
 */
#include "weapons/build/WeaponCatalog.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

// Each game thread keeps its own: the looks hold drawings that are not shared across threads.
thread_local std::unique_ptr<const std::vector<WeaponDefinition>> tWeapons;

} // namespace

Result<std::vector<WeaponDefinition>> WeaponCatalog::Read(const std::string& relativeFolder) {
    // Fighters hold their weapons by catalogue index, so the orders leave no gaps.
    Result<std::vector<DataRecord>> records = DataFolder::ListRecords(relativeFolder, RecordOrders::FromZero);
    if (!records) return Fail(records.Error());
    std::vector<WeaponDefinition> weapons;
    // Errors are gathered over the whole folder, so one run reports each broken file. A single
    // error still fails the read, because dropping one weapon would shift the indexes of those
    // after it.
    std::vector<std::string> errors;
    for (const DataRecord& record : *records) {
        Result<WeaponDefinition> weapon = WeaponDefinition::FromRecord(record);
        if (weapon) weapons.push_back(std::move(*weapon));
        else errors.push_back(weapon.Error());
    }
    if (!errors.empty()) return Fail(errors);
    return weapons;
}

Result<int> WeaponCatalog::Load() {
    if (!tWeapons) {
        Result<std::vector<WeaponDefinition>> weapons = Read(kFolder);
        if (!weapons) return Fail(weapons.Error());
        tWeapons = std::make_unique<const std::vector<WeaponDefinition>>(std::move(*weapons));
    }
    return static_cast<int>(tWeapons->size());
}

const std::vector<WeaponDefinition>& WeaponCatalog::All() {
    // Gives the failure path something to return by reference. tWeapons stays null then, so the
    // next call tries the files again and logs again.
    static const std::vector<WeaponDefinition> kNone;
    if (!tWeapons) {
        Result<int> loaded = Load();
        if (!loaded) {
            Log::Error(loaded.Error());
            return kNone;
        }
    }
    return *tWeapons;
}

const WeaponDefinition* WeaponCatalog::Get(int index) {
    const std::vector<WeaponDefinition>& weapons = All();
    // With 5 entries the valid indexes are 0 to 4; -1 and 5 are logged and give null.
    if (index < 0 || index >= static_cast<int>(weapons.size())) {
        Log::Error("WeaponCatalog: no weapon " + std::to_string(index) + " (there are " +
                   std::to_string(weapons.size()) + ")");
        return nullptr;
    }
    return &weapons[static_cast<size_t>(index)];
}

} // namespace vf
