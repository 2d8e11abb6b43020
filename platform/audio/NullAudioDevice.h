// The silent device for headless runs, the simulator and tests. It plays nothing but records what
// was asked, so tests can check which sounds the game triggered and what the music did.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace vf {

struct PlayedSound {
    std::string name;
    // The volume the sound would have played at (effects volume x scale).
    float volume = 0.0f;
    float pitch = 1.0f;
};

class NullAudioDevice final : public AudioDevice {
public:
    bool IsAudible() const override { return false; }
    const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

    // How often the music was started from its beginning.
    int MusicStarts() const { return musicStarts_; }
    // Whether music would be coming out of the speakers' mixer now (silent while muted, but running).
    bool MusicRunning() const { return musicRunning_; }
    float AppliedMusicVolume() const { return appliedMusicVolume_; }
    // The ambience that would be looping now (null for none) and its volume.
    const AudioClip* RunningAmbience() const { return runningAmbience_; }
    float AmbienceVolume() const { return ambienceVolume_; }

private:
    void StartOneShot(const AudioClip& clip, float volume, float pitch) override;
    void StartMusic(const AudioClip& clip, float volume) override;
    void HaltMusic() override;
    void ApplyMusicVolume(float volume) override;
    void StartAmbience(const AudioClip& clip, float volume) override;
    void HaltAmbience() override { runningAmbience_ = nullptr; }
    void DropClips() override {}

    std::vector<PlayedSound> played_;
    int musicStarts_ = 0;
    bool musicRunning_ = false;
    float appliedMusicVolume_ = 0.0f;
    const AudioClip* runningAmbience_ = nullptr;
    float ambienceVolume_ = 0.0f;
};

} // namespace vf
