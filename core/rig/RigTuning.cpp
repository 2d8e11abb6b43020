/*
 * Turns the rig's JSON into a RigTuning and checks it as it goes. Load reads the data file and
 * passes it to FromJson, which takes the single values first, then the parts, then the joints,
 * because a joint may only name parts already collected. Problems are recorded on the readers
 * rather than ending the parse, and Finish turns the outcome into the Result. A good rig is then
 * cached per thread and shared as const.
 */
#include "core/rig/RigTuning.h"

#include <set>

#include "platform/core/JsonReader.h"
#include "platform/store/DataFolder.h"

namespace vf {
namespace {

// Order has no meaning here; FromJson reports each name the parts list lacks.
const char* const kRequiredParts[] = {"Tete", "Corps1", "Corps2", "Cuisse1", "Cuisse2", "Pied1",
                                      "Pied2", "Bras1",  "Bras2",  "main1",   "main2"};

RigPart ReadPart(JsonReader p) {
    RigPart part;
    // The presence of "center" decides the shape, and OnlyFields then allows just that shape's
    // fields, so a part giving both "center" and "from" is rejected instead of one being ignored.
    part.circle = p.Has("center");
    if (part.circle) {
        p.OnlyFields({"name", "center", "radius", "massKg", "tag", "order", "secondLayer"});
        part.center = p.Vector2("center");
    } else {
        p.OnlyFields({"name", "from", "to", "radius", "massKg", "tag", "order", "secondLayer"});
        part.from = p.Vector2("from");
        part.to = p.Vector2("to");
    }
    part.name = p.String("name");
    part.radius = p.Float("radius", Limits::Above(0));
    part.massKg = p.Float("massKg", Limits::Above(0));
    part.tag = p.String("tag");
    part.order = p.Int("order");
    part.secondLayer = p.BoolOr("secondLayer", false);
    return part;
}

} // namespace

// Names are unique in a rig that passed FromJson, so the first match is the only one. The pointer
// aims into parts and dies when that vector changes or the rig is destroyed.
const RigPart* RigTuning::Part(const std::string& name) const {
    for (const auto& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

Result<RigTuning> RigTuning::FromJson(const nlohmann::json& json, const std::string& file) {
    JsonReader r(json, file, JsonErrors::All);
    r.OnlyFields({"comment", "gravityUnitsPerSecond2", "handSpeedUnitsPerSecond", "legSwingDegreesPerSecond",
                  "footLiftExtraUnitsPerSecond", "footLiftSideUnitsPerSecond", "uprightGain", "limbDrag",
                  "outlineWidth", "parts", "joints", "gripOnWeaponHand", "shield", "chargeBar"});
    RigTuning t;
    r.StringOr("comment", "");
    t.gravityUnitsPerSecond2 = r.Float("gravityUnitsPerSecond2");
    t.handSpeedUnitsPerSecond = r.Float("handSpeedUnitsPerSecond");
    t.legSwingDegreesPerSecond = r.Float("legSwingDegreesPerSecond");
    t.footLiftExtraUnitsPerSecond = r.Float("footLiftExtraUnitsPerSecond");
    // Left out, this is 0 and limbDrag is 0.5; fields read without Or have no such fallback.
    t.footLiftSideUnitsPerSecond = r.FloatOr("footLiftSideUnitsPerSecond", 0);
    t.uprightGain = r.Float("uprightGain");
    t.limbDrag = r.FloatOr("limbDrag", 0.5f);
    t.outlineWidth = r.Float("outlineWidth");
    t.gripOnWeaponHand = r.Vector2("gripOnWeaponHand");

    std::set<std::string> names;
    JsonReader parts = r.Child("parts");
    for (size_t i = 0, n = parts.ArraySize(); i < n; ++i) {
        JsonReader p = parts.Index(i);
        RigPart part = ReadPart(p);
        // A repeat would be unreachable through Part, which returns the first match. The name is
        // checked only if the part read without errors.
        if (p.Ok() && !names.insert(part.name).second) p.Reject("name", "\"" + part.name + "\" is used twice");
        t.parts.push_back(part);
    }
    // The joints and the fighter's code name parts.
    if (parts.Ok()) {
        for (const char* required : kRequiredParts)
            if (!names.count(required))
                r.Reject("parts", std::string("the fighter needs a part named \"") + required + "\"");
    }

    JsonReader joints = r.Child("joints");
    for (size_t i = 0, n = joints.ArraySize(); i < n; ++i) {
        JsonReader j = joints.Index(i);
        j.OnlyFields({"part", "connectedTo", "anchor", "limits", "coupling", "mirrorForFighterTwo"});
        RigJoint joint;
        joint.part = j.String("part");
        joint.connectedTo = j.String("connectedTo");
        joint.anchor = j.Vector2("anchor");
        // Without "limits" the optional stays empty, which is not the same as limits of 0 to 0.
        if (j.Has("limits")) joint.limits = j.Vector2("limits");
        joint.coupling = j.BoolOr("coupling", false);
        joint.mirrorForFighterTwo = j.BoolOr("mirrorForFighterTwo", false);
        // After a failed parts list names may be incomplete, and joints could draw misleading
        // messages.
        if (j.Ok() && parts.Ok()) {
            if (!names.count(joint.part)) j.Reject("part", "no part named \"" + joint.part + "\"");
            if (!names.count(joint.connectedTo)) j.Reject("connectedTo", "no part named \"" + joint.connectedTo + "\"");
        }
        t.joints.push_back(joint);
    }

    JsonReader shield = r.Child("shield");
    shield.OnlyFields({"baseScale", "growPerStep", "startLifeSteps", "startSizeMax", "colliderRadius"});
    t.shieldBaseScale = shield.Float("baseScale");
    t.shieldGrowPerStep = shield.Float("growPerStep");
    t.shieldStartLifeSteps = shield.Int("startLifeSteps");
    t.shieldStartSizeMax = shield.Float("startSizeMax");
    t.shieldColliderRadius = shield.Float("colliderRadius");

    JsonReader chargeBar = r.Child("chargeBar");
    chargeBar.OnlyFields({"heightAboveChest"});
    t.chargeBarHeightAboveChest = chargeBar.Float("heightAboveChest");
    return r.Finish(std::move(t));
}

Result<std::shared_ptr<const RigTuning>> RigTuning::Load() {
    thread_local std::shared_ptr<const RigTuning> cached;
    // A failure returns before cached is set, so the next call on this thread reads the file
    // again.
    if (cached) return cached;
    const std::string relative = "Fighter/Rig.json";
    Result<nlohmann::json> json = DataFolder::ReadJson(relative);
    if (!json) return Fail(json.Error());
    Result<RigTuning> parsed = FromJson(*json, DataFolder::DisplayName(relative));
    if (!parsed) return Fail(parsed.Error());
    cached = std::make_shared<const RigTuning>(std::move(*parsed));
    return cached;
}

} // namespace vf
