// Keeps the mixed output of the sound card under a ceiling, so overlapping sounds never clip. It
// looks a little ahead: the gain drops, at once, to what the loudest frame of the next few
// milliseconds allows, before that frame goes out, and recovers smoothly once the burst is over.
// Used by VoiceMixer on the audio thread; it allocates only when made.
#pragma once

#include <vector>

namespace vf {

class Limiter {
public:
    struct Settings {
        float ceiling = 0.89f;             // output peak never above this (-1 dBFS), full scale = 1
        float lookaheadSeconds = 0.0015f;  // how far ahead it sees a peak coming (also its delay)
        float releaseSeconds = 0.12f;      // time constant of the gain's return to 1
    };

    Limiter(int sampleRate, int channels, Settings settings);
    Limiter(int sampleRate, int channels) : Limiter(sampleRate, channels, Settings{}) {}

    // Limits interleaved frames in place. The output is the input delayed by Latency() frames.
    void Process(float* samples, int frames);

    int Latency() const { return lookahead_; }
    float Ceiling() const { return settings_.ceiling; }
    // The gain applied to the last frame that went out.
    float Gain() const { return gain_; }

private:
    Settings settings_;
    int channels_;
    int lookahead_;
    float releaseStep_;
    float gain_ = 1.0f;
    // The frames of the delay and the gain each of them needs, as rings.
    std::vector<float> delayed_;
    std::vector<float> needed_;
    int head_ = 0;
};

} // namespace vf
