#include "core/hits/CombatTuning.h"

#include "platform/store/DataFolder.h"
#include "platform/store/JsonReader.h"

namespace vf {
namespace {

WeaponPower ReadPower(JsonReader r, const WeaponPower& base) {
    WeaponPower p;
    p.damage = r.FloatOr("damage", base.damage);
    p.pushWeapon = r.FloatOr("pushWeapon", base.pushWeapon);
    p.pushHead = r.FloatOr("pushHead", base.pushHead);
    p.pushLimb = r.FloatOr("pushLimb", base.pushLimb);
    p.pushWeakPoint = r.FloatOr("pushWeakPoint", base.pushWeakPoint);
    if (r.Ok() && !(p.damage >= 0 && p.damage <= 1)) r.Reject("damage", "must be between 0 and 1 (health runs from 1 to 0)");
    return p;
}

} // namespace

const WeaponPower& CombatTuning::For(const std::string& weaponId) const {
    auto it = weapons.find(weaponId);
    return it == weapons.end() ? defaults : it->second;
}

Result<CombatTuning> CombatTuning::Parse(const std::string& jsonText, const std::string& fileName) {
    auto json = DataFolder::ParseJson(jsonText, fileName);
    if (!json.Ok()) return Fail(json.Error());
    JsonReader r(json.Value(), fileName);
    CombatTuning t;
    t.defaults = ReadPower(r.Child("defaults"), WeaponPower{});
    if (r.Ok() && r.Has("weapons")) {
        JsonReader weapons = r.Child("weapons");
        if (!weapons.Json().is_object()) r.Reject("weapons", "expected an object of weapon ids");
        else
            for (const auto& item : weapons.Json().items()) {
                if (!r.Ok()) break;
                t.weapons[item.key()] = ReadPower(weapons.Child(item.key()), t.defaults);
            }
    }
    return r.Finish(std::move(t));
}

Result<std::shared_ptr<const CombatTuning>> CombatTuning::Load() {
    thread_local std::shared_ptr<const CombatTuning> cached;
    if (cached) return cached;
    const std::string relative = "Fighter/Combat.json";
    auto text = DataFolder::ReadText(relative);
    if (!text.Ok()) return Fail(text.Error());
    auto parsed = Parse(text.Value(), DataFolder::DisplayName(relative));
    if (!parsed.Ok()) return Fail(parsed.Error());
    cached = std::make_shared<const CombatTuning>(std::move(parsed.Value()));
    return cached;
}

} // namespace vf
