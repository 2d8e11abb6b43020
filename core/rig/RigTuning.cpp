#include "core/rig/RigTuning.h"

#include <set>

#include "platform/store/DataFolder.h"
#include "platform/store/JsonReader.h"

namespace vf {
namespace {

const char* const kRequiredParts[] = {"Tete", "Corps1", "Corps2", "Cuisse1", "Cuisse2", "Pied1",
                                      "Pied2", "Bras1",  "Bras2",  "main1",   "main2"};

} // namespace

const RigPart* RigTuning::Part(const std::string& name) const {
    for (const auto& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

Result<RigTuning> RigTuning::Parse(const std::string& jsonText, const std::string& fileName) {
    auto json = DataFolder::ParseJson(jsonText, fileName);
    if (!json.Ok()) return Fail(json.Error());
    JsonReader r(json.Value(), fileName);
    RigTuning t;
    t.gravityUnitsPerSecond2 = r.Float("gravityUnitsPerSecond2");
    t.handSpeedUnitsPerSecond = r.Float("handSpeedUnitsPerSecond");
    t.legSwingDegreesPerSecond = r.Float("legSwingDegreesPerSecond");
    t.footLiftExtraUnitsPerSecond = r.Float("footLiftExtraUnitsPerSecond");
    t.footLiftSideUnitsPerSecond = r.FloatOr("footLiftSideUnitsPerSecond", 0);
    t.uprightGain = r.Float("uprightGain");
    t.limbDrag = r.FloatOr("limbDrag", 0.5f);
    t.outlineWidth = r.Float("outlineWidth");
    t.gripOnWeaponHand = r.Vector2("gripOnWeaponHand");

    std::set<std::string> names;
    JsonReader parts = r.Child("parts");
    for (size_t i = 0; i < parts.ArraySize() && r.Ok(); ++i) {
        JsonReader p = parts.Index(i);
        RigPart part;
        part.name = p.String("name");
        part.circle = p.Has("center");
        if (part.circle) part.center = p.Vector2("center");
        else {
            part.from = p.Vector2("from");
            part.to = p.Vector2("to");
        }
        part.radius = p.Float("radius");
        part.massKg = p.Float("massKg");
        part.tag = p.String("tag");
        part.order = p.Int("order");
        part.secondLayer = p.BoolOr("secondLayer", false);
        if (!p.Ok()) break;
        if (part.radius <= 0) p.Reject("radius", "must be above 0");
        if (part.massKg <= 0) p.Reject("massKg", "must be above 0");
        if (!names.insert(part.name).second) p.Reject("name", "\"" + part.name + "\" is used twice");
        t.parts.push_back(part);
    }
    for (const char* required : kRequiredParts)
        if (r.Ok() && !names.count(required)) r.Reject("parts", std::string("the fighter needs a part named \"") + required + "\"");

    JsonReader joints = r.Child("joints");
    for (size_t i = 0; i < joints.ArraySize() && r.Ok(); ++i) {
        JsonReader j = joints.Index(i);
        RigJoint joint;
        joint.part = j.String("part");
        joint.connectedTo = j.String("connectedTo");
        joint.anchor = j.Vector2("anchor");
        if (j.Has("limits")) joint.limits = j.Vector2("limits");
        joint.coupling = j.BoolOr("coupling", false);
        joint.mirrorForFighterTwo = j.BoolOr("mirrorForFighterTwo", false);
        if (!j.Ok()) break;
        if (!names.count(joint.part)) j.Reject("part", "no part named \"" + joint.part + "\"");
        else if (!names.count(joint.connectedTo)) j.Reject("connectedTo", "no part named \"" + joint.connectedTo + "\"");
        t.joints.push_back(joint);
    }

    if (r.Ok()) {
        JsonReader shield = r.Child("shield");
        t.shieldBaseScale = shield.Float("baseScale");
        t.shieldGrowPerStep = shield.Float("growPerStep");
        t.shieldStartLifeSteps = shield.Int("startLifeSteps");
        t.shieldStartSizeMax = shield.Float("startSizeMax");
        t.shieldColliderRadius = shield.Float("colliderRadius");
    }
    if (r.Ok()) t.chargeBarHeightAboveChest = r.Child("chargeBar").Float("heightAboveChest");
    return r.Finish(std::move(t));
}

Result<std::shared_ptr<const RigTuning>> RigTuning::Load() {
    thread_local std::shared_ptr<const RigTuning> cached;
    if (cached) return cached;
    const std::string relative = "Fighter/Rig.json";
    auto text = DataFolder::ReadText(relative);
    if (!text.Ok()) return Fail(text.Error());
    auto parsed = Parse(text.Value(), DataFolder::DisplayName(relative));
    if (!parsed.Ok()) return Fail(parsed.Error());
    cached = std::make_shared<const RigTuning>(std::move(parsed.Value()));
    return cached;
}

} // namespace vf
