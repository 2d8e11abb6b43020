// How hard each weapon hits (data/Fighter/Combat.json): its DAMAGE and the push factors of its
// damaging parts, with defaults for weapons that set none.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/store/Result.h"

namespace vf {

struct WeaponPower {
    float damage = 0.2f;
    float pushWeapon = 1;
    float pushHead = 1;
    float pushLimb = 1;
    float pushWeakPoint = 1;
};

struct CombatTuning {
    WeaponPower defaults;
    std::map<std::string, WeaponPower> weapons;

    const WeaponPower& For(const std::string& weaponId) const;
    static Result<CombatTuning> Parse(const std::string& jsonText, const std::string& fileName);
    static Result<std::shared_ptr<const CombatTuning>> Load();
};

} // namespace vf
