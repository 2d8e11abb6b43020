// Which map this is and the level that unlocks it; read by the menus and Survival, no behaviour.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class map final : public Component {
public:
    int MapNum = 0;
    int LevelADebloquer = 0;
};

} // namespace vf
