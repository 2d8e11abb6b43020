// A finished sound: mono 16-bit samples at a fixed rate. Clips are made by the SoundBank, which owns
// them; the game and the audio devices pass them around by reference or pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vf {

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    int sampleRate = kSampleRate;
    std::vector<int16_t> samples;

    // Duration in seconds.
    float Length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace vf
