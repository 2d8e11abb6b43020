// Lays its active children out left to right; see LinearLayoutGroup.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace vf {

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace vf
