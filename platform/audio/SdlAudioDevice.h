// The sound card through SDL2_mixer, which hands the game's VoiceMixer the device's buffer to fill:
// 32 voices, one kept for the looping music and one for the looping ambience, the rest for
// overlapping one-shots, mixed under a limiter. If no audio device can be opened (no sound card,
// CI, a virtual display) it logs one warning and stays silent like the null device. Only one may
// exist at a time, as the mixer is global. Created by CreateAudioDevice.
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace vf {

class VoiceMixer;

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const;
    // Voices sounding now, the music's and the ambience's included.
    int ActiveChannels() const;

private:
    void StartOneShot(const AudioClip& clip, float volume, float pitch) override;
    void StartMusic(const AudioClip& clip, float volume) override;
    void HaltMusic() override;
    void ApplyMusicVolume(float volume) override;
    void StartAmbience(const AudioClip& clip, float volume) override;
    void HaltAmbience() override;
    void DropClips() override;

    std::unique_ptr<VoiceMixer> mixer_;
};

} // namespace vf
