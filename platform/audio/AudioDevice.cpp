#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Math.h"

namespace vf {

void AudioDevice::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (clip.Silent()) return;
    StartOneShot(clip, Mathf::Clamp01(effectsVolume_ * Mathf::Clamp01(volumeScale)));
}

void AudioDevice::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip) PlayOneShot(*clip, volumeScale);
}

void AudioDevice::SetEffectsVolume(float volume) { effectsVolume_ = Mathf::Clamp01(volume); }

void AudioDevice::PlayMusic(const AudioClip& clip) {
    if (music_ == &clip) return;
    if (music_ && musicEnabled_) HaltMusic();
    music_ = &clip;
    if (musicEnabled_) StartMusic(clip, AudibleMusicVolume());
}

void AudioDevice::StopMusic() {
    if (music_ && musicEnabled_) HaltMusic();
    music_ = nullptr;
}

void AudioDevice::SetMusicMuted(bool muted) {
    if (musicMuted_ == muted) return;
    musicMuted_ = muted;
    if (IsMusicPlaying()) ApplyMusicVolume(AudibleMusicVolume());
}

void AudioDevice::SetMusicEnabled(bool enabled) {
    if (musicEnabled_ == enabled) return;
    musicEnabled_ = enabled;
    if (!music_) return;
    if (enabled)
        StartMusic(*music_, AudibleMusicVolume());
    else
        HaltMusic();
}

void AudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = Mathf::Clamp01(volume);
    if (IsMusicPlaying()) ApplyMusicVolume(AudibleMusicVolume());
}

void AudioDevice::ForgetClips() {
    StopMusic();
    DropClips();
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless) {
    if (headless) return std::make_unique<NullAudioDevice>();
    return std::make_unique<SdlAudioDevice>();
}

} // namespace vf
