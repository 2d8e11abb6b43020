// A gust: every physics step it pushes each dynamic body of the chosen layers that is inside the
// trigger area on its object along the object's facing (its right), with the same acceleration
// whatever the body's mass, so a whole fighter is blown back rather than torn apart. The paper
// fan's skill switches it on and off.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace vf {

class Rigidbody2D;

class FanWind final : public Component {
public:
    float acceleration = 30; // world units per second squared
    uint32_t colliderMask = 0; // layers of the bodies it blows

    void FixedUpdate() override;
    void OnTriggerStay2D(Collider2D* other) override;

private:
    std::vector<Rigidbody2D*> blown_; // bodies pushed since the last step, each once
};

} // namespace vf
