// A two-pole filter (low-pass, high-pass or band-pass) after the well-known audio cookbook
// formulas. The Synth runs one per filter stage and formant; cutoffs may change while it runs.
#pragma once

#include "platform/audio/SoundRecipe.h"

namespace vf {

class BiquadFilter {
public:
    // Band-pass keeps a peak gain of 1 at the centre whatever the q.
    void Configure(FilterType type, float cutoff, float q, float sampleRate);
    float Process(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

} // namespace vf
