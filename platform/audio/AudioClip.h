// A finished sound: mono 16-bit samples at a fixed rate. Clips are made by the SoundBank, which owns
// them; the game and the audio devices pass them around by reference or pointer.
//
// A bank's clip is made from its recipe on first use of its samples (Samples()), so a run with no
// sound card, or a sound never played, costs nothing to synthesise. Making it is safe from any
// thread and happens once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vf {

struct AudioClip;

// Makes a clip's samples on first use.
class ClipSource {
public:
    virtual ~ClipSource() = default;
    virtual void Fill(const AudioClip& clip) const = 0;
};

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    int sampleRate = kSampleRate;
    // The samples as made; for a clip with a source, filled by it on first use (hence mutable).
    mutable std::vector<int16_t> samples;
    const ClipSource* source = nullptr;

    // The samples, made now if they are not yet.
    const std::vector<int16_t>& Samples() const {
        if (source) source->Fill(*this);
        return samples;
    }
    // Nothing to play. A clip still to be made from a recipe is never silent: a recipe always
    // makes sound, and asking must not synthesise it.
    bool Silent() const { return !source && samples.empty(); }
    // Duration in seconds.
    float Length() const {
        const size_t count = Samples().size();
        return sampleRate > 0 ? static_cast<float>(count) / static_cast<float>(sampleRate) : 0.0f;
    }
};

} // namespace vf
