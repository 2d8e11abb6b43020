// A scene's looping sound whose mute follows the saved sound switch.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class AudioSource;

class SoundMusic final : public Component {
public:
    AudioSource* source = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    int soundSubscription_ = 0;
};

} // namespace vf
