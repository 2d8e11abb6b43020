// A skeleton with its animations, loaded from one JSON file and shared by every figure that uses
// it (the loading screen's runner, the announcer). Every field is checked and every problem
// reported, one per line, naming the file and the JSON path of the bad field. Nothing is logged
// here: the loading code reports the errors.
//
//   {
//     "skeleton": {
//       "color": "#1c1c24", "thickness": 0.1,           line colour and width (world units)
//       "head": {"bone": "neck", "radius": 0.17},       optional
//       "bones": [
//         {"name": "hip", "offset": [0, 0.9], "angle": 90},
//         {"name": "torso", "parent": "hip", "length": 0.55},
//         {"name": "armBack", "parent": "torso", "offset": [0.5, 0], "angle": 180, "length": 0.3,
//          "color": "#44444f", "thickness": 0.09}
//       ],
//       "drawOrder": ["armBack", "torso"]                optional: back to front, each bone once
//     },
//     "animations": [
//       {"name": "wave", "length": 1.0,                  seconds
//        "bones": {"armBack": [{"time": 0, "value": 0}, {"time": 0.5, "value": 120, "interpolation": "cubic"},
//                              {"time": 1.0, "value": 0}]},   rotation keys: degrees added to the rest angle
//        "root": [{"time": 0, "offset": [0, 0]}, {"time": 0.5, "offset": [0, 0.1]}],   optional
//        "events": [{"time": 0.5, "name": "wave"}]}      optional
//     ]
//   }
//
// Bone fields: "parent" (none for the root, which must come first), "length" (0), "angle" (0),
// "offset" (the parent's tip, or [0, 0] for the root), "color", "thickness". Keys take
// "interpolation": "linear" (default), "step", "easeInOut" or "cubic", and must be in time order
// within the animation's length.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/graphics/AnimationClip.h"
#include "platform/graphics/Keyframe.h"
#include "platform/graphics/Skeleton.h"

namespace vf {

struct SkeletonAnimationClip {
    struct BoneKeys {
        int bone = 0;
        std::vector<FloatKey> rotation;
    };
    std::string name;
    float length = 0;
    std::vector<BoneKeys> bones;
    std::vector<FloatKey> rootX, rootY; // root offset keys, world units
    std::vector<AnimationEvent> events; // sorted by time
};

class SkeletonData {
public:
    Skeleton skeleton;
    std::vector<SkeletonAnimationClip> animations;

    const SkeletonAnimationClip* FindAnimation(std::string_view name) const;

    // `file` names the source in messages.
    static Result<SkeletonData> FromJson(const nlohmann::json& json, const std::string& file);
    static Result<SkeletonData> Parse(std::string_view text, const std::string& file);
};

} // namespace vf
