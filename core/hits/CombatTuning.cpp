/*
 * Turns the tuning JSON into weapon powers in layers: the built-in values of WeaponPower, then the
 * file's defaults, then each weapon's own fields. Load keeps the parsed result for its thread, and
 * For looks a weapon up in it.
 */
#include "core/hits/CombatTuning.h"

#include "platform/core/JsonReader.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

WeaponPower ReadPower(JsonReader r, const WeaponPower& base) {
    r.OnlyFields({"damage", "pushWeapon", "pushHead", "pushLimb", "pushWeakPoint"});
    WeaponPower p;
    // A field that is absent takes the base value. If the file's defaults set damage 0.3 and a
    // weapon sets only pushHead, that weapon keeps 0.3.
    p.damage = r.FloatOr("damage", base.damage, Limits::Between(0, 1).Because("health runs from 1 to 0"));
    p.pushWeapon = r.FloatOr("pushWeapon", base.pushWeapon);
    p.pushHead = r.FloatOr("pushHead", base.pushHead);
    p.pushLimb = r.FloatOr("pushLimb", base.pushLimb);
    p.pushWeakPoint = r.FloatOr("pushWeakPoint", base.pushWeakPoint);
    return p;
}

} // namespace

// The reference points into this object, so the tuning has to outlive its use. Names must match
// exactly, case included.
const WeaponPower& CombatTuning::For(const std::string& weaponId) const {
    auto it = weapons.find(weaponId);
    return it == weapons.end() ? defaults : it->second;
}

Result<CombatTuning> CombatTuning::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader r(json, file, JsonErrors::All);
    r.OnlyFields({"comment", "defaults", "weapons"});
    r.StringOr("comment", "");
    CombatTuning t;
    // Read before the weapons, which use the result as their base.
    t.defaults = ReadPower(r.Child("defaults"), WeaponPower{});
    // Each weapon's values start from the defaults.
    if (r.Has("weapons")) {
        r.Child("weapons").ForEachField([&](const std::string& id, JsonReader power) {
            t.weapons[id] = ReadPower(power, t.defaults);
        });
    }
    return r.Finish(std::move(t));
}

Result<std::shared_ptr<const CombatTuning>> CombatTuning::Load() {
    // Each thread has its own copy. Only success is stored, so after a failure the next call reads
    // the file again.
    thread_local std::shared_ptr<const CombatTuning> cached;
    if (cached) return cached;
    Result<nlohmann::json> json = DataFolder::ReadJson(kFile);
    if (!json) return Fail(json.Error());
    Result<CombatTuning> parsed = FromJson(*json, DataFolder::DisplayName(kFile));
    if (!parsed) return Fail(parsed.Error());
    cached = std::make_shared<const CombatTuning>(std::move(*parsed));
    return cached;
}

} // namespace vf
