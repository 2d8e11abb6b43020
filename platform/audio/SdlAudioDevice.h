// The sound card through SDL2_mixer: 32 mixing channels so overlapping one-shots mix, one of them
// kept for the looping music. If no audio device can be opened (no sound card, CI, a virtual
// display) it logs one warning and stays silent like the null device. Only one may exist at a time,
// as the mixer is global. Created by CreateAudioDevice.
#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace vf {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const;
    // Clips converted to the device's format so far (each converted once, on first play).
    size_t CachedClipCount() const;
    // Mixing channels sounding now, the music's included.
    int ActiveChannels() const;

private:
    struct Mixer;

    void StartOneShot(const AudioClip& clip, float volume) override;
    void StartMusic(const AudioClip& clip, float volume) override;
    void HaltMusic() override;
    void ApplyMusicVolume(float volume) override;
    void DropClips() override;

    std::unique_ptr<Mixer> mixer_;
};

} // namespace vf
