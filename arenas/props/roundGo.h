// A turnstile: stands still for the first 150 steps of its life, then turns by turnSpeed degrees
// every physics step, one way or the other as drawn when it starts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Rigidbody2D;

class roundGo final : public Component {
public:
    Ref<Rigidbody2D> rb; // turned through the physics world when set
    float turnSpeed = 0; // degrees per step
    int time = 0;
    int sens = 0;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace vf
