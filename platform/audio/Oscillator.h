// One oscillator voice of the synthesiser. Square and saw edges are smoothed (PolyBLEP) so high
// notes do not fold back into harsh aliasing; noise comes from a RandomSource seeded by the caller,
// so the same recipe always yields the same samples.
#pragma once

#include <cstdint>

#include "platform/audio/SoundRecipe.h"
#include "platform/core/Random.h"

namespace vf {

class Oscillator {
public:
    Oscillator(Wave wave, float duty, uint64_t noiseSeed, double startPhase = 0.0);

    // Takes effect from the next sample on; the Synth sets it once per control block.
    void SetFrequency(float frequency, float sampleRate);
    // Next sample, in [-1, 1].
    float Next();

private:
    Wave wave_;
    double duty_;
    double phase_;
    double step_ = 0.0;
    RandomSource noise_;
};

} // namespace vf
