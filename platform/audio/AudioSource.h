// A sound source on a scene object. One-shots played through it mix over each other on the
// shared effects channel; a looping clip is the game's music track: it plays while the source is
// enabled on an active object, stops when disabled, and mute silences it without restarting it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vf {

class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;

    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f, float pitch = 1.0f);
    // Starts the clip: a looping clip becomes the music track, any other clip plays once.
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool mute_ = false;
    bool playingLoop_ = false;
};

} // namespace vf
