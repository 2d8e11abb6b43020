// Scenery that spins (a gear, a fan): turns by Speed degrees about the view axis every frame. Being
// paced by frames it only turns pictures; nothing a fighter touches may use it.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Rotate final : public Component {
public:
    float Speed = 0; // degrees per frame, counter-clockwise

    void Update() override;
};

} // namespace vf
