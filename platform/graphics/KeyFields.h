// Reading the keys of clips and skeleton animations from JSON: the interpolation name and a key
// time that must stay inside its clip and after the previous key.
#pragma once

#include <string>

#include "platform/core/JsonReader.h"
#include "platform/graphics/Keyframe.h"

namespace vf::KeyFields {

KeyInterpolation ReadInterpolation(JsonReader& key);
// `owner` names what the length belongs to in messages ("clip", "animation").
float ReadTime(JsonReader& key, float previous, bool first, float length, const std::string& owner);

} // namespace vf::KeyFields
