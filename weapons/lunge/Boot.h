// The boot weapon's kicking part. Killing surfaces treat it as a body part of its side (see
// WeaponBodyPart); the kick itself is the boot family's.
#pragma once

#include "core/hits/WeaponBodyPart.h"

namespace vf {

class Boot : public WeaponBodyPart {};

} // namespace vf
