/*
 * Plays one-shots through a static source that the singleton instance sets in Start and clears in
 * OnDestroy.
 */
#include "services/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "progression/SaveGameData.h"

namespace vf {

void SoundManager::PlayOneShot(const AudioClip* clip, float volumeScale, float pitch) {
    // Checked first, so with sound off a missing manager logs no warning.
    if (!SaveGameData::Sound().Value()) return;
    if (!Instance()) {
        Log::Warning("SOUNDMANAGER ERROR: Instance not exist! case play clip:  " + (clip ? clip->name : std::string()));
        return;
    }
    if (source) source->PlayOneShot(clip, volumeScale, pitch);
}

void SoundManager::SetVolume(float volume) {
    if (source) source->volume = volume;
}

void SoundManager::PlayClickSound() { PlayOneShot(clickClip, 1); }

void SoundManager::Start() {
    if (Instance() == this) source = GetComponent<AudioSource>();
}

void SoundManager::OnDestroy() {
    // Must come before the base call, which may give up the instance compared here.
    if (Instance() == this) source = nullptr;
    Singleton<SoundManager>::OnDestroy();
}

} // namespace vf
