// The menu music: one player for the whole run, playing in the menus (scenes below the fight) and
// silent in the fight, muted while sound is switched off. It follows the scene by itself, in the
// frame a new scene becomes active, whichever loader brought it in; the screens' UpdateMusic calls
// when they start only repeat that. It starts its source itself, so the source must not play on
// awake: a copy arriving with a later scene would otherwise take the one music track over and stop
// it when it removes itself.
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
    void Update() override;
    void OnDestroy() override;

private:
    int soundSubscription_ = 0;
    int sceneHandle_ = 0; // the scene the music last followed
};

} // namespace vf
