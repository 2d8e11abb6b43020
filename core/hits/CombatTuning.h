// How hard each weapon hits (data/Fighter/Combat.json): its DAMAGE and the push factors of its
// damaging parts, with defaults for weapons that set none. Read and checked at start-up: a missing
// or broken file (an unknown field too) stops the game, since without it no weapon does damage.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Result.h"

namespace vf {

struct WeaponPower {
    float damage = 0.2f;
    float pushWeapon = 1;
    float pushHead = 1;
    float pushLimb = 1;
    float pushWeakPoint = 1;
};

struct CombatTuning {
    static constexpr const char* kFile = "Fighter/Combat.json";

    WeaponPower defaults;
    std::map<std::string, WeaponPower> weapons;

    const WeaponPower& For(const std::string& weaponId) const;
    // `file` names the source in messages.
    static Result<CombatTuning> FromJson(const nlohmann::json& json, const std::string& file);
    // The tuning of this game thread, loaded from the data folder on first use.
    static Result<std::shared_ptr<const CombatTuning>> Load();
};

} // namespace vf
