// A scene's looping sound whose mute follows the saved sound switch.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class AudioSource;

class SoundMusic final : public Component {
public:
    Ref<AudioSource> source;

    void Awake() override;
    void OnDestroy() override;

private:
    int soundSubscription_ = 0;
};

} // namespace vf
