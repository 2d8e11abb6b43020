// Draws the scythe's reaping circle at the size of its collider, which the scythe closes step by
// step: the ring sprites on its object take the circle's radius every frame.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace vf {

class CircleCollider2D;
class SpriteRenderer;

class CircleRim final : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    CircleCollider2D* circle_ = nullptr;
    std::vector<SpriteRenderer*> rings_;
    std::vector<float> scales_; // each sprite's radius as a share of the circle's
};

} // namespace vf
