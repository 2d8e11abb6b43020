// Marks the outline sprites of a fighter's joints, which the fighter's skin collects.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Articulation final : public Component {};

} // namespace vf
