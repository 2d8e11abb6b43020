// The menu music: one player for the whole run, playing in the menus (scenes below the fight) and
// silent in the fight, muted while sound is switched off.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class AudioSource;

class SceneMusic final : public Component {
public:
    Ref<AudioSource> source;
    static inline thread_local SceneMusic* Instance = nullptr;

    // Plays in scenes whose index is below the fight's, stops in the fight.
    void UpdateMusic();

    void Awake() override;
    void OnDestroy() override;

private:
    int soundSubscription_ = 0;
};

} // namespace vf
