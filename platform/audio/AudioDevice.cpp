/*
 * Keeps track of which music and ambience are chosen, how loud they are and whether music is
 * enabled, and calls the concrete device's Start, Halt and Apply methods when that changes what is
 * heard. Volumes are clamped here before the device gets them. Music and ambience are held as
 * pointers to clips owned elsewhere, so ForgetClips must run before those clips are destroyed.
 */
#include "platform/audio/AudioDevice.h"

#include <cmath>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Math.h"

namespace vf {
namespace {

constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4.0f;

} // namespace

void AudioDevice::PlayOneShot(const AudioClip& clip, float volumeScale, float pitch) {
    if (clip.Silent()) return;
    // A pitch that is not a number plays as it was made.
    const float clamped = !std::isnan(pitch) ? Mathf::Clamp(pitch, kLowestPitch, kHighestPitch) : 1.0f;
    // An effects volume of 0.5 and a scale of 0.8 play at 0.4.
    StartOneShot(clip, Mathf::Clamp01(effectsVolume_ * Mathf::Clamp01(volumeScale)), clamped);
}

void AudioDevice::PlayOneShot(const AudioClip* clip, float volumeScale, float pitch) {
    if (clip) PlayOneShot(*clip, volumeScale, pitch);
}

void AudioDevice::PlayAmbience(const AudioClip& clip, float volume) {
    if (ambience_ == &clip || clip.Silent()) return;
    if (ambience_) HaltAmbience();
    ambience_ = &clip;
    StartAmbience(clip, Mathf::Clamp01(effectsVolume_ * Mathf::Clamp01(volume)));
}

void AudioDevice::StopAmbience() {
    if (ambience_) HaltAmbience();
    ambience_ = nullptr;
}

void AudioDevice::SetEffectsVolume(float volume) { effectsVolume_ = Mathf::Clamp01(volume); }

void AudioDevice::PlayMusic(const AudioClip& clip) {
    if (music_ == &clip) return;
    // While music is disabled nothing is playing to halt; the new clip is just remembered, and
    // SetMusicEnabled starts it later.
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
    // Stopping first clears both pointers, so neither still names a clip when the device drops its
    // own.
    StopMusic();
    StopAmbience();
    DropClips();
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless) {
    if (headless) return std::make_unique<NullAudioDevice>();
    return std::make_unique<SdlAudioDevice>();
}

} // namespace vf
