// Shapes a buzzing oscillator into vowel sounds: band-pass resonances at the formant frequencies of
// a (male) voice, gliding from one vowel target to the next. Used by the Synth for
// the announcer's words; the RecipeParser turns vowel names into targets with LookUpVowel.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/BiquadFilter.h"
#include "platform/audio/SoundRecipe.h"

namespace vf {

class FormantFilter {
public:
    FormantFilter(const std::vector<FormantPoint>& points, float sampleRate);

    // Filters one sample taken t seconds into the layer.
    float Process(float x, float t);

    // Formants of a vowel or voiced consonant ("a", "e", "i", "o", "u", "ae", "ih", "uh", "er", "r",
    // "l", "m", "n"); false for an unknown name. `at` is left as it was.
    static bool LookUpVowel(std::string_view name, FormantPoint& out);

private:
    void Retune(float t);

    std::vector<FormantPoint> points_;
    float sampleRate_;
    BiquadFilter bands_[4];
    int samplesToRetune_ = 0;
};

} // namespace vf
