// The game's own mix of what the sound card plays: a fixed set of voices (the looping music, the
// looping ambience and one-shot effects) summed in floating point and passed through the Limiter,
// so a dense burst of hits bends under the ceiling instead of clipping. Voices read the clips'
// samples where they are (no copies), at any rate and pitch. SdlAudioDevice drives it: starts and
// stops from the main thread, Render from the audio thread; each call holds the mixer's own lock,
// as SDL_mixer does not hand out its device's.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"

namespace vf {

class VoiceMixer {
public:
    static constexpr int kVoices = 32;
    static constexpr int kMusicVoice = 0;
    static constexpr int kAmbienceVoice = 1;
    // The same sound started again this soon after itself sounds as one start, at the louder volume:
    // a hit touching at several points, or two parts hit in one step, would otherwise stack up.
    static constexpr float kMergeSeconds = 0.03f;

    VoiceMixer(int sampleRate, int channels);

    // A one-shot on a free effects voice; with all of them busy the oldest gives way. Pitch 2 plays
    // an octave up (and twice as fast).
    void PlayOneShot(const AudioClip& clip, float volume, float pitch);
    // Loops the clip from its start on the music or ambience voice, replacing what played there.
    void PlayLoop(int voice, const AudioClip& clip, float volume);
    void SetVolume(int voice, float volume);
    void Stop(int voice);
    void StopAll();

    // Fills interleaved 16-bit frames with the mix.
    void Render(int16_t* out, int frames);

    int ActiveVoices() const;
    int Channels() const { return channels_; }
    const Limiter& limiter() const { return limiter_; }

private:
    struct Voice {
        const std::vector<int16_t>* samples = nullptr;
        double position = 0;
        double step = 1;
        float volume = 0;
        bool loop = false;
        uint64_t startedAt = 0; // frame of the mix it started at
    };

    void Start(Voice& voice, const AudioClip& clip, float volume, float pitch, bool loop);

    mutable std::mutex lock_;
    int sampleRate_;
    int channels_;
    uint64_t framesMixed_ = 0;
    Voice voices_[kVoices];
    std::vector<float> scratch_;
    Limiter limiter_;
};

} // namespace vf
