// The recipes the synthesiser renders: effects as layered voices, music as a step pattern played by
// instruments. Filled by the RecipeParser from the JSON files under data/Audio (format described in
// SoundBank.h); times are seconds, frequencies Hz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vf {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterType { LowPass, HighPass, BandPass };

// Attack to full level, decay to the sustain level, hold there, then release to silence. Decay and
// release follow a power curve (1 = straight line; higher falls faster at first, like a struck thing).
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float hold = 0.0f;
    float release = 0.05f;
    float curve = 2.0f;
};

// A biquad stage whose cutoff glides (exponentially) from cutoff to cutoffEnd over `time`
// (a negative time means the whole layer).
struct FilterStage {
    FilterType type = FilterType::LowPass;
    float cutoff = 1000.0f;
    float cutoffEnd = 1000.0f;
    float q = 0.707f;
    float time = -1.0f;
};

// Vibrato depth is in semitones and fades in over `delay`; tremolo depth is the fraction of level.
struct Modulation {
    float rate = 0.0f;
    float depth = 0.0f;
    float delay = 0.0f;
    bool Active() const { return rate > 0.0f && depth > 0.0f; }
};

// A vowel target for the formant filter, reached at `at` seconds into the layer.
struct FormantPoint {
    float at = 0.0f;
    float f1 = 0.0f, f2 = 0.0f, f3 = 0.0f;
};

struct Layer {
    Wave wave = Wave::Sine;
    float duty = 0.5f;
    // Effects use absolute frequencies; instrument layers follow the played note times ratio unless
    // they name a fixed frequency (drums).
    bool followsNote = false;
    float freq = 440.0f, freqEnd = 440.0f;
    float ratio = 1.0f, ratioEnd = 1.0f;
    float sweepTime = -1.0f;
    Envelope envelope;
    float volume = 1.0f;
    float start = 0.0f;
    std::vector<FilterStage> filters;
    std::vector<FormantPoint> formants;
    Modulation vibrato;
    Modulation tremolo;
    float drive = 0.0f;
    int crushBits = 0;
    int crushHold = 1;
    int unisonVoices = 1;
    float unisonCents = 0.0f;
};

// Repeats of the signal, `delay` apart, each `feedback` times the last, mixed in at `mix`.
struct Echo {
    float delay = 0.0f;
    float feedback = 0.0f;
    float mix = 0.0f;
    bool Active() const { return delay > 0.0f && mix > 0.0f; }
};

struct EffectRecipe {
    std::string name;
    uint64_t seed = 1;
    float gain = 1.0f;
    std::vector<Layer> layers;
    Echo echo;
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    float volume = 1.0f;
    // Fraction of the note's length the key is held before the release starts.
    float gate = 0.9f;
    // Frequency used by "x" hits (drums, or any instrument played without a pitch).
    float pitch = 261.63f;
    // Echo delay in steps, turned into seconds with the tempo.
    float echoSteps = 0.0f;
    float echoFeedback = 0.0f;
    float echoMix = 0.0f;
};

struct NoteEvent {
    int step = 0;
    int steps = 1;
    std::vector<float> frequencies;
    float velocity = 1.0f;
};

struct Track {
    int instrument = 0;
    float volume = 1.0f;
    std::vector<NoteEvent> notes;
};

struct Section {
    std::string name;
    int steps = 16;
    std::vector<Track> tracks;
};

struct MusicRecipe {
    std::string name;
    uint64_t seed = 1;
    float tempo = 120.0f;
    int stepsPerBeat = 4;
    float gain = 1.0f;
    std::vector<Instrument> instruments;
    std::vector<Section> sections;
    // Indices into sections, played in this order and then from the top again.
    std::vector<int> arrangement;

    float StepSeconds() const { return 60.0f / (tempo * static_cast<float>(stepsPerBeat)); }
};

} // namespace vf
