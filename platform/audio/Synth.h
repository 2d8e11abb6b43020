// The game's synthesiser: turns effect and music recipes into clips. Deterministic, so the same
// recipe always gives the same samples; the SoundBank drives it once at start.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

namespace vf {

class Synth {
public:
    static AudioClip RenderEffect(const EffectRecipe& recipe);

    // One pass of the arrangement, sample-exact, with every tail and echo that rings past the end
    // folded back onto the start, so the clip loops without a seam.
    static AudioClip RenderMusic(const MusicRecipe& recipe);
};

} // namespace vf
