// Marks a map object that the Survival course skips over; no behaviour of its own.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class skip final : public Component {};

} // namespace vf
