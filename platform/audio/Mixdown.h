// The last stages of a sound: echo repeats, a soft limiter so nothing clips, and conversion of the
// float mix into an AudioClip. Used by the Synth for effects and music.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

namespace vf {

class Mixdown {
public:
    // Adds the echo repeats. A looping buffer (`wrap`) feeds its end back into its start so the
    // repeats carry across the loop point; otherwise the buffer grows by the audible tail.
    static void ApplyEcho(std::vector<float>& buffer, const Echo& echo, float sampleRate, bool wrap);

    // Leaves quiet signals alone and bends peaks smoothly below full scale.
    static float SoftLimit(float x);

    static AudioClip ToClip(std::string name, const std::vector<float>& mix, float gain);
};

} // namespace vf
