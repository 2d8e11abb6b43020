// Keys of animated values and how to interpolate between them; shared by clip tracks and skeleton
// animations. A key's interpolation shapes the stretch from it to the next key:
//   Linear     straight line
//   Step       holds the key's value until the next key
//   EaseInOut  slow out of the key, slow into the next (smoothstep)
//   Cubic      a smooth curve through the neighbouring keys (Catmull-Rom, uneven spacing allowed)
// Before the first key the first value holds, after the last the last value.
#pragma once

#include <span>

#include "platform/core/Math.h"

namespace vf {

enum class KeyInterpolation { Linear, Step, EaseInOut, Cubic };

template <class T>
struct Keyframe {
    float time = 0; // seconds
    T value{};
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

using FloatKey = Keyframe<float>;
using ColorKey = Keyframe<Color>;

// Keys must be sorted by time; no keys give 0 (or a default colour).
float Evaluate(std::span<const FloatKey> keys, float time);
Color Evaluate(std::span<const ColorKey> keys, float time);

} // namespace vf
