// Renders one layer of a recipe (oscillators with unison, envelope, pitch sweep, vibrato, tremolo,
// distortion, bit crush, formants, filter sweeps) into a float buffer. The Synth drives it for each
// effect layer and for each note of the music.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace vf {

struct LayerPlay {
    // Frequency of the played note; used by layers that follow the note.
    float noteFrequency = 0.0f;
    // How long the key is held; negative means the envelope's own attack + decay + hold.
    float gate = -1.0f;
    float level = 1.0f;
    uint64_t seed = 1;
};

class LayerRenderer {
public:
    // Adds the layer into `out` from its start offset on, until it falls silent; `out` grows as
    // needed.
    static void Render(const Layer& layer, const LayerPlay& play, float sampleRate, std::vector<float>& out);
};

} // namespace vf
