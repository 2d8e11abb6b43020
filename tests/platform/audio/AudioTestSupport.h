// Helpers shared by the audio tests: measuring clips and reading recipes from text.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vf::test {

inline double PeakOf(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak / 32768.0;
}

inline double RmsOf(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    if (to <= from) return 0.0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += (s[i] / 32768.0) * (s[i] / 32768.0);
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Strength of one frequency in the signal (Goertzel), normalised so a full-scale sine gives about 1.
inline double ToneStrength(const std::vector<float>& s, double frequency, double sampleRate) {
    double w = 2.0 * 3.14159265358979 * frequency / sampleRate;
    double coeff = 2.0 * std::cos(w), s1 = 0, s2 = 0;
    for (float x : s) {
        double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(s.size());
}

} // namespace vf::test
