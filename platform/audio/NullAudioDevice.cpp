#include "platform/audio/NullAudioDevice.h"

namespace vf {

void NullAudioDevice::StartOneShot(const AudioClip& clip, float volume) { played_.push_back({clip.name, volume}); }

void NullAudioDevice::StartMusic(const AudioClip&, float volume) {
    ++musicStarts_;
    musicRunning_ = true;
    appliedMusicVolume_ = volume;
}

void NullAudioDevice::HaltMusic() { musicRunning_ = false; }

void NullAudioDevice::ApplyMusicVolume(float volume) { appliedMusicVolume_ = volume; }

} // namespace vf
