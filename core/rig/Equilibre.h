// Keeps a torso piece upright: every physics step it turns the piece by a spin proportional to the
// sine of half its tilt, measured the step before. Hits stun it (stun >= 1 suspends the
// correction while the stun decays).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Rigidbody2D;

class Equilibre final : public Component {
public:
    float RotateSpeed = -5000;
    float revSpeed = 50;
    float stun = 0;
    float rot = 0;
    Ref<Rigidbody2D> rb2D;

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace vf
