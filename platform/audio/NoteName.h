// Musical note names as written in the music recipes ("C3", "F#4", "Bb2"; A4 = 440 Hz, equal
// temperament). Used by the RecipeParser.
#pragma once

#include <string_view>

namespace vf {

class NoteName {
public:
    // Frequency of a note name with octave 0 to 8; false when the text is not a note name.
    static bool ToFrequency(std::string_view name, float& frequency);
};

} // namespace vf
