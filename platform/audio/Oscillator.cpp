#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace vf {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Band-limited step correction around a discontinuity at phase 0 (t in [0, 1), dt = phase step).
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// sin(2 pi p) for p in [0, 1): folded onto a quarter wave and summed as a short odd series, which
// stays within 4e-6 of the true value (far below what 16-bit output can show) at a fraction of the
// cost of the library sine.
double QuickSine(double p) {
    double x = p < 0.5 ? p : 1.0 - p; // sin is antisymmetric about p = 0.5
    double sign = p < 0.5 ? 1.0 : -1.0;
    if (x > 0.25) x = 0.5 - x; // and symmetric about p = 0.25
    double a = kTwoPi * x, a2 = a * a;
    double series =
        a * (1.0 - a2 / 6.0 * (1.0 - a2 / 20.0 * (1.0 - a2 / 42.0 * (1.0 - a2 / 72.0 * (1.0 - a2 / 110.0)))));
    return sign * series;
}

} // namespace

Oscillator::Oscillator(Wave wave, float duty, uint64_t noiseSeed, double startPhase)
    : wave_(wave), duty_(std::clamp(static_cast<double>(duty), 0.01, 0.99)),
      phase_(startPhase - std::floor(startPhase)), noise_(noiseSeed) {}

void Oscillator::SetFrequency(float frequency, float sampleRate) {
    step_ = std::clamp(static_cast<double>(frequency) / sampleRate, 0.0, 0.49);
}

float Oscillator::Next() {
    if (wave_ == Wave::Noise) return noise_.Range(-1.0f, 1.0f);

    double dt = step_;
    double p = phase_;
    double value = 0.0;
    switch (wave_) {
    case Wave::Sine: value = QuickSine(p); break;
    case Wave::Triangle: value = 4.0 * std::fabs(p - 0.5) - 1.0; break;
    case Wave::Saw: value = 2.0 * p - 1.0 - PolyBlep(p, dt); break;
    case Wave::Square: {
        double falling = p - duty_ + (p < duty_ ? 1.0 : 0.0);
        value = (p < duty_ ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(falling, dt);
        // A pulse that is not half high sits off centre; take the offset out so it starts and ends at 0.
        value -= 2.0 * duty_ - 1.0;
        break;
    }
    case Wave::Noise: break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value);
}

} // namespace vf
