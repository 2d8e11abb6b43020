// The cue a weapon shows while its skill is ready: WeaponWaitActive calls Active() when the skill
// becomes ready and DeActive() when it leaves that state.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class ActiveEffectBase : public Component {
public:
    virtual void Active() = 0;
    virtual void DeActive() = 0;
};

} // namespace vf
