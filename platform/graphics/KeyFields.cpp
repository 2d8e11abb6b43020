/*
 * Reads the interpolation and time of a single key, leaving the loop over the keys, and the
 * previous time it passes along, to the caller.
 */
#include "platform/graphics/KeyFields.h"

namespace vf::KeyFields {

KeyInterpolation ReadInterpolation(JsonReader& key) {
    return key.EnumOr("interpolation", KeyInterpolation::Linear,
                      {{"linear", KeyInterpolation::Linear},
                       {"step", KeyInterpolation::Step},
                       {"easeInOut", KeyInterpolation::EaseInOut},
                       {"cubic", KeyInterpolation::Cubic}});
}

float ReadTime(JsonReader& key, float previous, bool first, float length, const std::string& owner) {
    float t = key.Float("time", Limits::Between(0, length).Because("the " + owner + " length"));
    // Equal times pass: after 0.25, another 0.25 is accepted and 0.2 is rejected. For the first
    // key, previous is ignored.
    if (key.Ok() && !first && t < previous) key.Reject("time", "keys must be in time order");
    return t;
}

} // namespace vf::KeyFields
