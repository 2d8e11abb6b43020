// The slow shimmer of water and heat haze: the object's width wanders between 0.02 and 0.06 (its x
// scale), a tiny random step each physics step, turning back at either end.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class waveModulation final : public Component {
public:
    float Mod = 0;
    bool Grow = false;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace vf
