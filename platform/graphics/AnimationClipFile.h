// Reads animation clips from JSON data files. Every field is checked and every problem reported, one
// per line, naming the file and the JSON path of the bad field, e.g. "Animations/ui.json:
// clips[0].tracks[1].keys[2].time: keys must be in time order". Nothing is logged here: the loading
// code reports the errors.
//
//   {
//     "clips": [
//       {
//         "name": "popIn",
//         "length": 0.4,                      seconds
//         "wrap": "once",                     "once" (default), "loop" or "pingPong"
//         "tracks": [
//           {"path": "", "property": "localScale",
//            "keys": [{"time": 0, "value": 0, "interpolation": "easeInOut"},
//                     {"time": 0.25, "value": 1.1}, {"time": 0.4, "value": 1}]},
//           {"path": "Panel/Title", "property": "SpriteRenderer.color",
//            "keys": [{"time": 0, "color": "#ffffff00"}, {"time": 0.4, "color": "#ffffff"}]}
//         ],
//         "events": [{"time": 0.4, "name": "shown"}]
//       }
//     ]
//   }
//
// "path" defaults to "" (the player's object); "interpolation" is "linear" (default), "step",
// "easeInOut" or "cubic"; "tracks" and "events" may be left out. Colour properties take "color"
// keys, the others "value" keys. Properties must be registered (AnimationTargets) before loading.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/graphics/AnimationClip.h"

namespace vf {

class AnimationClipFile {
public:
    // `file` names the source in messages.
    static Result<std::vector<AnimationClip>> FromJson(const nlohmann::json& json, const std::string& file);
    static Result<std::vector<AnimationClip>> Parse(std::string_view text, const std::string& file);
};

} // namespace vf
