// The game's one shared effects channel: hits, skills, jumps and button clicks are played here as
// one-shots, silenced by the saved sound switch.
#pragma once

#include "platform/audio/AudioClip.h"
#include "progression/Singleton.h"

namespace vf {

class AudioSource;

class SoundManager final : public Singleton<SoundManager> {
public:
    const AudioClip* clickClip = nullptr;
    static inline thread_local AudioSource* source = nullptr;

    // Plays the clip once at volumeScale (and pitch, 1 as made) on the shared source, unless sound
    // is switched off.
    static void PlayOneShot(const AudioClip* clip, float volumeScale, float pitch = 1.0f);
    static void SetVolume(float volume);
    void PlayClickSound();

    void Start() override;
    void OnDestroy() override;
};

} // namespace vf
