// A marker for objects laid out to fit the screen; it has no behaviour.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class screenFit final : public Component {};

} // namespace vf
