// Clips everything below its object (and the object's own graphic) to the object's rect on screen, and
// keeps touches outside that rect from reaching what is clipped away. Scroll views put one on their
// viewport. A rotated rect clips to its upright bounds.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class RectMask final : public Component {};

} // namespace vf
