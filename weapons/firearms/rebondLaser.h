// A shot that rings as it bounces off the arena (layer 10) or off layer 16.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vf {

class rebondLaser final : public Component {
public:
    const AudioClip* ColisionSound = nullptr;

    void OnCollisionEnter2D(const Collision2D& collision) override;
};

} // namespace vf
