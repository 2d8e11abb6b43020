// A weapon part that counts as its wielder's body where a killing surface is concerned (the boot:
// a boot that falls in loses the match for its side). The weapon family derives its part from it.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class WeaponBodyPart : public Component {};

} // namespace vf
