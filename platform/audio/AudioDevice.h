// Where the game's sound components send sounds: one-shot effects mixed over each other, one
// looping music track and one quiet looping ambience under them. This base keeps the volumes and the music state so every device follows the
// same rules; SdlAudioDevice plays through the sound card, NullAudioDevice only records.
// Call from the main thread.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace vf {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Plays the clip once on a free channel at effects volume x volumeScale (both clamped to 0..1),
    // pitch times higher (clamped to 0.25..4; 2 is an octave up and twice as fast). A change of the
    // effects volume applies to the sounds started after it.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f, float pitch = 1.0f);
    // Same, doing nothing for a null clip (a name the sound bank did not know).
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f, float pitch = 1.0f);
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effectsVolume_; }

    // Loops the clip forever from its start. The clip already playing keeps playing; while music is
    // disabled the clip is only remembered and starts once music is enabled.
    void PlayMusic(const AudioClip& clip);
    // Stops and forgets the music.
    void StopMusic();
    // Muting keeps the music running silently, so unmuting carries on where it is.
    void SetMusicMuted(bool muted);
    // Disabling stops the music; enabling starts the remembered clip again from its beginning.
    void SetMusicEnabled(bool enabled);
    void SetMusicVolume(float volume);

    bool IsMusicPlaying() const { return music_ != nullptr && musicEnabled_; }
    bool IsMusicMuted() const { return musicMuted_; }
    bool IsMusicEnabled() const { return musicEnabled_; }
    float MusicVolume() const { return musicVolume_; }
    const AudioClip* CurrentMusic() const { return music_; }

    // Loops the clip under everything else at volume x the effects volume, replacing the ambience
    // playing; the same clip again keeps it going. Independent of the music and its switches.
    void PlayAmbience(const AudioClip& clip, float volume);
    void StopAmbience();
    const AudioClip* CurrentAmbience() const { return ambience_; }

    // Whether sound comes out of it (a sound card), so clips are worth synthesising ahead.
    virtual bool IsAudible() const { return true; }

    // Stops everything and drops what the device made from clips; call before the clips go away
    // (a sound bank being replaced), as devices may cache per clip.
    void ForgetClips();

protected:
    // The volume the music should sound at now (0 while muted).
    float AudibleMusicVolume() const { return musicMuted_ ? 0.0f : musicVolume_; }

private:
    virtual void StartOneShot(const AudioClip& clip, float volume, float pitch) = 0;
    // Starts the clip from its beginning, looping, at the given volume.
    virtual void StartMusic(const AudioClip& clip, float volume) = 0;
    virtual void HaltMusic() = 0;
    virtual void ApplyMusicVolume(float volume) = 0;
    virtual void StartAmbience(const AudioClip& clip, float volume) = 0;
    virtual void HaltAmbience() = 0;
    virtual void DropClips() = 0;

    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    bool musicMuted_ = false;
    bool musicEnabled_ = true;
    const AudioClip* music_ = nullptr;
    const AudioClip* ambience_ = nullptr;
};

// The null device for headless runs, otherwise the sound card (which itself falls back to silence
// when no device can be opened).
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless);

} // namespace vf
