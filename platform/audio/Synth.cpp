/*
 * Renders recipes into float buffers and leaves the final conversion to Mixdown. An effect is a
 * single pass: its layers go into one buffer that starts empty, then echo, then the clip. Music
 * first fixes the loop length from the arrangement, then lays cached tones into the master or an
 * instrument's own echo bus, and adds the echoed buses to the master last. Buffers and the tone
 * cache are local to a call, so nothing carries over between recipes.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/audio/LayerRenderer.h"
#include "platform/audio/Mixdown.h"

namespace vf {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// Gives layers separate noise seeds: effects use group 0, instruments their index plus 1. With
// recipe seed 7, layer 2 of the first instrument gets 7000021 + 1009 + 2 = 7001032. Changing these
// factors changes the noise of existing recipes.
uint64_t LayerSeed(uint64_t recipeSeed, size_t group, size_t layer) {
    return recipeSeed * 1000003u + group * 1009u + layer;
}

// Adds `samples` into the loop from `at` on, wrapping past the end back to the start.
void AddWrapped(const std::vector<float>& samples, float level, size_t at, std::vector<float>& loop) {
    // Needs at < loop.size(), or run stays 0 and the loop never ends. With a loop of 10, at 7 and
    // 15 samples, the runs are 3, 10 and 2, so a tail longer than the loop piles up on itself.
    size_t done = 0;
    while (done < samples.size()) {
        size_t run = std::min(samples.size() - done, loop.size() - at);
        for (size_t i = 0; i < run; ++i) loop[at + i] += samples[done + i] * level;
        done += run;
        at = 0;
    }
}

// Renders each tone of an instrument once; repeated notes and chords sharing tones reuse it.
class ToneCache {
public:
    explicit ToneCache(const MusicRecipe& recipe) : recipe_(recipe) {}

    const std::vector<float>& Get(int instrument, const NoteEvent& note, float frequency) {
        // Length and velocity are part of the key because both shape the rendered samples; track
        // and instrument volume are not, as the caller applies them while mixing.
        Key key{instrument, note.steps, note.velocity, frequency};
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        const Instrument& ins = recipe_.instruments[static_cast<size_t>(instrument)];
        std::vector<float> samples;
        // At tempo 125 with 4 steps per beat a step lasts 0.12 s, so a 4-step note with gate 0.9
        // is held for 0.432 s.
        float gate = static_cast<float>(note.steps) * recipe_.StepSeconds() * ins.gate;
        for (size_t l = 0; l < ins.layers.size(); ++l) {
            LayerPlay play{frequency, gate, note.velocity,
                           LayerSeed(recipe_.seed, static_cast<size_t>(instrument) + 1, l)};
            LayerRenderer::Render(ins.layers[l], play, kRate, samples);
        }
        // Map nodes stay put on insertion, so references returned earlier remain valid while the
        // cache grows.
        return cache_.emplace(key, std::move(samples)).first->second;
    }

private:
    using Key = std::tuple<int, int, float, float>;
    const MusicRecipe& recipe_;
    std::map<Key, std::vector<float>> cache_;
};

} // namespace

AudioClip Synth::RenderEffect(const EffectRecipe& recipe) {
    std::vector<float> mix;
    for (size_t l = 0; l < recipe.layers.size(); ++l) {
        LayerPlay play;
        play.seed = LayerSeed(recipe.seed, 0, l);
        LayerRenderer::Render(recipe.layers[l], play, kRate, mix);
    }
    Mixdown::ApplyEcho(mix, recipe.echo, kRate, false);
    return Mixdown::ToClip(recipe.name, mix, recipe.gain);
}

AudioClip Synth::RenderMusic(const MusicRecipe& recipe) {
    // Kept fractional so rounding does not add up: at 1000.4 samples a step, step 5 starts at
    // 5002, not 5000.
    double stepSamples = static_cast<double>(recipe.StepSeconds()) * kRate;
    int totalSteps = 0;
    for (int s : recipe.arrangement) totalSteps += recipe.sections[static_cast<size_t>(s)].steps;
    size_t length = static_cast<size_t>(std::llround(totalSteps * stepSamples));
    // An empty arrangement ends here; a zero length would break the modulo and the wrapping below.
    if (length == 0) return Mixdown::ToClip(recipe.name, {}, recipe.gain);

    // Instruments with an echo get a bus of their own so the echo only touches them.
    std::vector<float> master(length, 0.0f);
    // An empty bus marks an instrument that mixes straight into the master.
    std::vector<std::vector<float>> buses(recipe.instruments.size());
    for (size_t i = 0; i < recipe.instruments.size(); ++i) {
        if (recipe.instruments[i].echoMix > 0.0f && recipe.instruments[i].echoSteps > 0.0f)
            buses[i].assign(length, 0.0f);
    }

    ToneCache cache(recipe);
    int sectionStart = 0;
    for (int s : recipe.arrangement) {
        const Section& section = recipe.sections[static_cast<size_t>(s)];
        for (const Track& track : section.tracks) {
            size_t ins = static_cast<size_t>(track.instrument);
            std::vector<float>& target = buses[ins].empty() ? master : buses[ins];
            float level = track.volume * recipe.instruments[ins].volume;
            for (const NoteEvent& note : track.notes) {
                // Rounded from the absolute step; the modulo turns a position equal to length into
                // 0, as AddWrapped requires.
                size_t at = static_cast<size_t>(std::llround((sectionStart + note.step) * stepSamples)) % length;
                for (float frequency : note.frequencies)
                    AddWrapped(cache.Get(track.instrument, note, frequency), level, at, target);
            }
        }
        sectionStart += section.steps;
    }

    for (size_t i = 0; i < buses.size(); ++i) {
        if (buses[i].empty()) continue;
        const Instrument& ins = recipe.instruments[i];
        // With 0.12 s steps, an echo of 3 steps repeats every 0.36 s.
        Echo echo{ins.echoSteps * recipe.StepSeconds(), ins.echoFeedback, ins.echoMix};
        Mixdown::ApplyEcho(buses[i], echo, kRate, true);
        // Reads length samples from the bus, so ApplyEcho must not leave it shorter.
        for (size_t k = 0; k < length; ++k) master[k] += buses[i][k];
    }
    return Mixdown::ToClip(recipe.name, master, recipe.gain);
}

} // namespace vf
