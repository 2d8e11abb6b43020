/*
 * Works out the filter coefficients for a cutoff and q; the running history is left untouched, so
 * a sound can be retuned midway.
 */
#include "platform/audio/BiquadFilter.h"

#include <algorithm>
#include <cmath>

namespace vf {

void BiquadFilter::Configure(FilterType type, float cutoff, float q, float sampleRate) {
    // Keeps the cutoff below half the sample rate: at 44100 Hz the highest is 19845 Hz.
    double f = std::clamp(static_cast<double>(cutoff), 10.0, 0.45 * sampleRate);
    double w = 6.283185307179586 * f / sampleRate;
    double cosW = std::cos(w);
    // The floor on q avoids a division by zero.
    double alpha = std::sin(w) / (2.0 * std::max(static_cast<double>(q), 0.05));
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
    case FilterType::LowPass:
        b0 = (1.0 - cosW) / 2.0;
        b1 = 1.0 - cosW;
        b2 = b0;
        break;
    case FilterType::HighPass:
        b0 = (1.0 + cosW) / 2.0;
        b1 = -(1.0 + cosW);
        b2 = b0;
        break;
    case FilterType::BandPass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    double a0 = 1.0 + alpha;
    // Dividing by a0 here spares Process that term.
    b0_ = static_cast<float>(b0 / a0);
    b1_ = static_cast<float>(b1 / a0);
    b2_ = static_cast<float>(b2 / a0);
    a1_ = static_cast<float>(-2.0 * cosW / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

} // namespace vf
