#include "platform/graphics/KeyFields.h"

namespace vf::KeyFields {

KeyInterpolation ReadInterpolation(JsonFields& key) {
    return key.EnumOr("interpolation", KeyInterpolation::Linear,
                      {{"linear", KeyInterpolation::Linear},
                       {"step", KeyInterpolation::Step},
                       {"easeInOut", KeyInterpolation::EaseInOut},
                       {"cubic", KeyInterpolation::Cubic}});
}

float ReadTime(JsonFields& key, float previous, bool first, float length, const std::string& owner) {
    float t = key.Float("time");
    if (!key.Ok()) return t;
    if (t < 0 || t > length) key.Fail("time", "must be between 0 and the " + owner + " length " + JsonFields::Number(length));
    else if (!first && t < previous) key.Fail("time", "keys must be in time order");
    return t;
}

} // namespace vf::KeyFields
