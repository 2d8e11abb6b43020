/*
 * Looks up a weapon's id in one table merged from the family lists and runs the attach function
 * found there. The behaviour that function returns is handed to the weapon's PauseWeapon; an id
 * without an entry is left with an empty one.
 */
#include "weapons/build/WeaponBehaviours.h"

#include <map>
#include <string_view>

#include "core/match/PauseWeapon.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "weapons/build/WeaponFamilies.h"

namespace vf {
namespace {

const std::map<std::string_view, AttachWeaponBehaviour>& Table() {
    // Built on the first call and then reused. The keys are views of the families' id strings,
    // which must outlive the table. If two families list the same id, emplace keeps the first, in
    // the order of the lists below.
    static const std::map<std::string_view, AttachWeaponBehaviour> table = [] {
        std::map<std::string_view, AttachWeaponBehaviour> t;
        for (const auto* family : {&WeaponFamilies::ThrustWeapons(), &WeaponFamilies::Gadgets(), &WeaponFamilies::Firearms(),
                                   &WeaponFamilies::Blades(), &WeaponFamilies::LungeWeapons()})
            for (const WeaponBehaviour& w : *family) t.emplace(w.weaponId, w.attach);
        return t;
    }();
    return table;
}

} // namespace

void WeaponBehaviours::Attach(const std::string& weaponId, GameObject* weaponRoot, const WeaponMount& mount) {
    if (!weaponRoot) return;
    // Added before the checks below, so a weapon without a skill has its PauseWeapon too.
    auto* pause = weaponRoot->AddComponent<PauseWeapon>();
    if (!mount.character) {
        Log::Error("WeaponBehaviours: the weapon mount of '" + weaponId + "' has no fighter");
        return;
    }
    auto entry = Table().find(weaponId);
    if (entry == Table().end()) return;
    if (Component* behaviour = entry->second(weaponRoot, mount)) pause->scripts.push_back(behaviour);
}

} // namespace vf
