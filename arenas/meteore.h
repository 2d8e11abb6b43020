// Marks a map object as a falling meteor for the Survival course; no behaviour of its own.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class meteore final : public Component {};

} // namespace vf
