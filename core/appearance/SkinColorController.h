// The fighter colours shared by the customisation screens: body and outline colour lists.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "progression/Singleton.h"

namespace vf {

class SkinColorController final : public Singleton<SkinColorController> {
public:
    static inline thread_local std::vector<Color> BodyColors;
    static inline thread_local std::vector<Color> OutlineColors;
    std::vector<Color> bodyColors;
    std::vector<Color> outlineColors;

    static int SkinNumber() { return static_cast<int>(BodyColors.size()); }
    void Start() override;
};

} // namespace vf
