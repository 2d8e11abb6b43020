// The boot weapon's kicking part. Killing surfaces already treat a boot as a body part of its side
// (a boot that falls in loses the match for its wielder); the kick itself is the boot family's.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Boot : public Component {};

} // namespace vf
