// All the game's sounds, made from the recipe files of a folder (data/Audio) and looked up by name.
// The app loads it once; sound components ask it for clips to play. Loading reads and checks every
// recipe; a clip's samples are synthesised on first use (see AudioClip), or ahead of time in the
// background with RenderInBackground when a sound card will play them.
//
// Recipe files are JSON objects with up to two parts, "effects" and "music", each mapping a sound's
// name (its lookup key) to its recipe. Times are seconds, frequencies Hz, levels 0..1 unless noted.
//
//   "effects": { "coin": {
//       "about": "free text",           optional description
//       "seed": 3,                      noise seed (whole number); same seed, same samples
//       "gain": 1.0,                    level of the whole mix before the soft limiter
//       "echo": { "delay": 0.09, "feedback": 0.3, "mix": 0.25 },      optional repeats
//       "layers": [ {                   voices mixed together; at least one
//           "wave": "square",           sine | square | triangle | saw | noise
//           "duty": 0.25,               square only: high fraction of the cycle (0.5)
//           "freq": 988, "freqEnd": 1976, "sweepTime": 0.1,   pitch glide (whole layer by default)
//           "envelope": { "attack": 0.002, "decay": 0.2, "sustain": 0.3, "hold": 0.1,
//                         "release": 0.1, "curve": 2 },        curve 1 = linear fall, higher = steeper
//           "volume": 0.5, "start": 0.07,                      level and start offset of the layer
//           "filters": [ { "type": "lowpass", "cutoff": 4000, "cutoffEnd": 800, "q": 0.7,
//                          "time": 0.2 } ],                    lowpass | highpass | bandpass, in order
//           "formants": [ { "at": 0, "vowel": "r" }, { "at": 0.12, "vowel": "e" } ],
//                                       vowel shaping: a e i o u ae ih uh er r l m n
//           "vibrato": { "rate": 6, "depth": 0.3, "delay": 0.1 },  depth in semitones
//           "tremolo": { "rate": 12, "depth": 0.5 },               depth as a fraction of level
//           "drive": 2.0,               tanh distortion
//           "crush": { "bits": 6, "hold": 2 },                     bit depth and sample hold
//           "unison": { "voices": 3, "cents": 12 }                 detuned copies
//       } ] } }
//
//   "music": { "menu_music": {
//       "tempo": 125, "stepsPerBeat": 4, "seed": 7, "gain": 1.0,
//       "instruments": { "bass": {
//           "volume": 0.8, "gate": 0.9,   gate: part of the note's length the key is held
//           "pitch": "C2",              note played by "x" hits (drums)
//           "echo": { "steps": 3, "feedback": 0.3, "mix": 0.25 },  delay in steps
//           "layers": [ ... ]           as above, but without envelope.hold (the note sets it);
//                                       a layer without "freq" follows the note times "ratio"
//                                       (and glides to "ratioEnd"); with "freq" it is fixed (drums)
//       } },
//       "sections": { "A": { "steps": 64, "tracks": [
//           { "instrument": "bass", "volume": 1, "repeat": 2,
//             "notes": [ "C2:2 C3:2 . G2 x:4@0.5 C4+E4+G4:16" ] } ] } },
//       "arrangement": [ "A", "A", "B" ] } }   played in order, then from the top: one seamless loop
//
// A notes token is a note name (C3, F#4, Bb2), a chord of names joined by "+", "x" for the
// instrument's pitch, or "." for a rest; ":N" gives its length in steps (1), "@V" its velocity (1).
// A notes string or array of strings covers a track once; times "repeat" it must fill the section.
// Unknown fields, wrong types and values out of range are errors naming the file and the JSON path.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vf {

class SoundBank {
public:
    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Loads every .json file of the folder, in name order. Returns false when anything was wrong:
    // each problem is logged as an error and its recipe left out, the good recipes still load.
    bool LoadFolder(const std::string& folder);
    bool LoadFile(const std::string& path);

    // The clip of that name; logs a warning (once per name) and returns nullptr if there is none.
    const AudioClip* Get(std::string_view name) const;
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;
    size_t Size() const { return clips_.size(); }

    // Synthesises every clip not made yet on a few background threads, the longest first, so
    // sounds are ready before they are played; playing one meanwhile waits only for that one.
    void RenderInBackground();
    // Clips whose samples have been made so far.
    size_t RenderedCount() const;

private:
    struct Recipe;

    bool LoadFiles(const std::vector<std::string>& paths);
    void Adopt(std::unique_ptr<Recipe> recipe);
    void JoinWorkers();

    std::vector<std::unique_ptr<Recipe>> recipes_;
    std::vector<std::thread> workers_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::string, std::string, std::less<>> sourceOf_;
    mutable std::set<std::string, std::less<>> warnedUnknown_;
};

} // namespace vf
