// The arena's quiet background loop under a fight (wind, water, lava, the city), on the sound
// device's ambience voice beside the music. The arena builder adds it to arenas whose data ask for
// one; it plays while the arena is in the scene and the sound setting is on, and stops with the
// arena. Presentation only.
#pragma once

#include "arenas/ArenaLayout.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vf {

class ArenaAmbience final : public Component {
public:
    // Under the effects: hits at full volume stand well above it.
    static constexpr float kVolume = 0.3f;

    const AudioClip* clip = nullptr;

    // The sound bank's name of a kind's loop; empty for none.
    static const char* ClipName(AmbienceKind kind);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(bool soundOn);

    int soundSubscription_ = 0;
    // The arena whose loop plays: an arena going away after the next one came stops nothing.
    static inline thread_local const ArenaAmbience* playing_ = nullptr;
};

} // namespace vf
