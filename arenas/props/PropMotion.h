// Moves a prop from code once per physics step. A prop with a kinematic body is led to its new
// pose by the physics world, so fighters standing on it ride along instead of being pushed out of
// a teleported platform; anything else is simply placed there.
#pragma once

#include "platform/core/Math.h"

namespace vf {

class Transform;

namespace PropMotion {

void Translate(Transform* transform, Vector2 worldDelta);

} // namespace PropMotion
} // namespace vf
