// Marks an object that the projectile families remove when it is hit.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class DestroyOnHit final : public Component {};

} // namespace vf
