/*
 * Turns a scene object's sound requests into calls on the current runtime's audio device.
 * One-shots are passed straight on, while a looping clip takes over the device's single music
 * track. playingLoop_ records that this source started that track, so Stop and SetMute leave the
 * music alone otherwise.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {
AudioDevice& Device() { return AudioSystem::Of(Runtime::Current()).device(); }
} // namespace

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (loop && playingLoop_) Device().SetMusicMuted(mute_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale, float pitch) {
    if (!oneShot || mute_ || !isActiveAndEnabled()) return;
    Device().PlayOneShot(*oneShot, volume * volumeScale, pitch);
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    if (!loop) {
        if (!mute_) Device().PlayOneShot(*clip, volume);
        return;
    }
    AudioDevice& device = Device();
    // Volume and mute go in before the clip so it starts at the right level. Enabling comes last,
    // or a previously remembered clip would restart first.
    device.SetMusicVolume(volume);
    device.SetMusicMuted(mute_);
    device.PlayMusic(*clip);
    device.SetMusicEnabled(true);
    playingLoop_ = true;
}

void AudioSource::Stop() {
    if (!playingLoop_) return;
    Device().SetMusicEnabled(false);
    playingLoop_ = false;
}

bool AudioSource::isPlaying() const { return playingLoop_ && isActiveAndEnabled(); }

void AudioSource::OnEnable() {
    if (playOnAwake && loop) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace vf
