// Lays its active children out top to bottom; see LinearLayoutGroup.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace vf {

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace vf
