// Gives a button the game's click sound.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Button;

class SoundPlayer final : public Component {
public:
    Ref<Button> button;

    void Start() override;
    void OnDestroy() override;

private:
    int clickSubscription_ = 0;
};

} // namespace vf
