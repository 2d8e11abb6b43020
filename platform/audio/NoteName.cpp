/*
 * Parses a letter, an optional accidental and one octave digit into a frequency, which is written
 * only on success.
 */
#include "platform/audio/NoteName.h"

#include <cmath>

namespace vf {

bool NoteName::ToFrequency(std::string_view name, float& frequency) {
    if (name.size() < 2 || name.size() > 3) return false;
    // Semitones above C of the letters C D E F G A B.
    static constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return false;
    // The table is indexed from A, so entry 0 is A's 9 and entry 2 is C's 0.
    int semitone = kLetterSemitone[letter - 'A'];
    size_t pos = 1;
    if (name.size() == 3) {
        if (name[1] == '#')
            semitone += 1;
        else if (name[1] == 'b')
            semitone -= 1;
        else
            return false;
        pos = 2;
    }
    char octave = name[pos];
    if (octave < '0' || octave > '8') return false;
    // A4 gives 5 * 12 + 9 = 69, hence exactly 440 Hz.
    int midi = (octave - '0' + 1) * 12 + semitone;
    frequency = static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
    return true;
}

} // namespace vf
