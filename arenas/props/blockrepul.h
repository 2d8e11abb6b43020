// A bounce block that flashes when touched: its sprite turns bright and fades back over some
// twenty steps.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class SpriteRenderer;

class blockrepul final : public Component {
public:
    Ref<SpriteRenderer> Bloc; // its own sprite, found when it starts
    float colorIntensity = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Paint();
};

} // namespace vf
