/*
 * Stores device calls as plain state instead of making sound; one-shots pile up in played_ until
 * cleared.
 */
#include "platform/audio/NullAudioDevice.h"

namespace vf {

void NullAudioDevice::StartOneShot(const AudioClip& clip, float volume, float pitch) {
    played_.push_back({clip.name, volume, pitch});
}

void NullAudioDevice::StartAmbience(const AudioClip& clip, float volume) {
    // Keeps only the clip's address, so the clip must outlive its use here.
    runningAmbience_ = &clip;
    ambienceVolume_ = volume;
}

void NullAudioDevice::StartMusic(const AudioClip&, float volume) {
    // Counts real starts only; volume changes leave it alone.
    ++musicStarts_;
    musicRunning_ = true;
    appliedMusicVolume_ = volume;
}

void NullAudioDevice::HaltMusic() { musicRunning_ = false; }

void NullAudioDevice::ApplyMusicVolume(float volume) { appliedMusicVolume_ = volume; }

} // namespace vf
