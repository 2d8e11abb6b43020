// The fighter ragdoll as data (data/Fighter/Rig.json): body parts, joints, and the tuning values
// of the controllers. Read and checked once at start-up; a broken file (an unknown field too) stops
// the game with a message naming the file and field of every problem.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"

namespace vf {

struct RigPart {
    std::string name;
    bool circle = false;
    Vector2 from, to; // capsule ends, rig space (the part's origin is `from`)
    Vector2 center;   // circle centre (its origin)
    float radius = 0.1f;
    float massKg = 1;
    std::string tag = "membre";
    int order = 0;    // drawing order within the fighter, back to front
    bool secondLayer = false;

    Vector2 origin() const { return circle ? center : from; }
};

struct RigJoint {
    std::string part;
    std::string connectedTo;
    Vector2 anchor; // rig space
    std::optional<Vector2> limits; // degrees: connected part relative to this one
    bool coupling = false; // a round joint piece is drawn over the joint
    // Fighter 2 faces the other way: its limits are mirrored so the joint bends the same way
    // relative to its facing (elbows). Joints whose limits the legs rewrite stay as written.
    bool mirrorForFighterTwo = false;
};

struct RigTuning {
    float gravityUnitsPerSecond2 = -25;
    float handSpeedUnitsPerSecond = 14;
    float legSwingDegreesPerSecond = 330;
    float footLiftExtraUnitsPerSecond = 2;
    float footLiftSideUnitsPerSecond = 0;
    float uprightGain = -5000;
    float limbDrag = 0.5f;
    float outlineWidth = 0.075f;
    std::vector<RigPart> parts;
    std::vector<RigJoint> joints;
    Vector2 gripOnWeaponHand;
    float shieldBaseScale = 1;
    float shieldGrowPerStep = 0.35f;
    int shieldStartLifeSteps = 140;
    float shieldStartSizeMax = 6;
    float shieldColliderRadius = 0.5f;
    float chargeBarHeightAboveChest = 1.55f;

    const RigPart* Part(const std::string& name) const;

    // `file` names the source in messages.
    static Result<RigTuning> FromJson(const nlohmann::json& json, const std::string& file);
    // The rig of this game thread, loaded from the data folder on first use.
    static Result<std::shared_ptr<const RigTuning>> Load();
};

} // namespace vf
