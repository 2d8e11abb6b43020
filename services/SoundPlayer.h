// Gives a button the game's click sound.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Button;

class SoundPlayer final : public Component {
public:
    Button* button = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    int clickSubscription_ = 0;
};

} // namespace vf
