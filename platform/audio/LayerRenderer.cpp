/*
 * Synthesises one layer sample by sample and adds it to a shared buffer. Each sample goes from the
 * summed oscillators through drive, bit crush, formants and the filter stages, and is then scaled
 * by envelope, tremolo and level. Slow controls are refreshed every 16 samples, ahead of the audio
 * they affect. Nothing outlives a call: oscillators and filters are built afresh, so layers and
 * notes do not influence each other except by adding up in the buffer.
 */
#include "platform/audio/LayerRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/BiquadFilter.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/FormantFilter.h"
#include "platform/audio/Oscillator.h"

namespace vf {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr size_t kControlInterval = 16;

float Gate(const Layer& layer, const LayerPlay& play) {
    return play.gate >= 0.0f ? play.gate : EnvelopeShaper::DefaultGate(layer.envelope);
}

// Exponential glide from a to b over `time`, then holding b.
float Glide(float a, float b, float time, float t) {
    // A zero time jumps straight to b. Otherwise equal times give equal pitch ratios, so 400 to
    // 100 Hz passes 200 Hz halfway. The ratio needs both ends nonzero and of the same sign.
    if (time <= 0.0f || t >= time || a == b) return t >= time ? b : a;
    return a * std::pow(b / a, t / time);
}

struct FilterRunner {
    FilterStage stage;
    BiquadFilter filter;
};

} // namespace

void LayerRenderer::Render(const Layer& layer, const LayerPlay& play, float sampleRate, std::vector<float>& out) {
    EnvelopeShaper envelope(layer.envelope, Gate(layer, play));
    float length = envelope.Length();
    size_t count = static_cast<size_t>(std::ceil(length * sampleRate));
    size_t first = static_cast<size_t>(std::lround(layer.start * sampleRate));
    // A layer with no length leaves the buffer untouched, not even growing it to the start offset.
    if (count == 0) return;
    if (out.size() < first + count) out.resize(first + count, 0.0f);

    float freqStart = layer.followsNote ? play.noteFrequency * layer.ratio : layer.freq;
    float freqEnd = layer.followsNote ? play.noteFrequency * layer.ratioEnd : layer.freqEnd;
    // A negative sweep time stretches the sweep over the whole layer, release included.
    float sweepTime = layer.sweepTime >= 0.0f ? layer.sweepTime : length;

    // Unison voices spread evenly across +-cents, each starting at its own phase so they do not
    // all click in together.
    std::vector<Oscillator> voices;
    std::vector<float> detune;
    int voiceCount = std::max(layer.unisonVoices, 1);
    for (int v = 0; v < voiceCount; ++v) {
        // Maps the voice index to -1..1: three voices get -1, 0 and 1, and a lone voice stays in
        // tune and avoids dividing by zero.
        float spread =
            voiceCount == 1 ? 0.0f : (2.0f * static_cast<float>(v) / static_cast<float>(voiceCount - 1) - 1.0f);
        detune.push_back(std::exp2(spread * layer.unisonCents / 1200.0f));
        double phase = voiceCount == 1 ? 0.0 : static_cast<double>(v) * 0.618034;
        // Each voice gets its own seed, derived from the play's seed, so the same seed repeats the
        // same set of voices.
        voices.emplace_back(layer.wave, layer.duty, play.seed * 7919u + static_cast<uint64_t>(v) + 1u, phase);
    }
    // Detuned voices add up roughly by power, so the sum is divided by the square root of their
    // number: four voices are each halved.
    float voiceNorm = 1.0f / std::sqrt(static_cast<float>(voiceCount));

    std::vector<FilterRunner> filters;
    for (const FilterStage& stage : layer.filters) filters.push_back({stage, {}});
    FormantFilter formants(layer.formants, sampleRate);

    // Spacing of the levels across -1..1: 4 bits give 15 steps of about 0.133. Zero switches the
    // crush off.
    float crushStep = layer.crushBits > 0 ? 2.0f / static_cast<float>((1 << layer.crushBits) - 1) : 0.0f;
    int crushHold = std::max(layer.crushHold, 1);
    float crushed = 0.0f;
    // Undoes the level change of the tanh, so a full-scale input still comes out at 1.
    float driveNorm = layer.drive > 0.0f ? 1.0f / std::tanh(layer.drive) : 1.0f;
    float level = layer.volume * play.level;

    // Pitch, tremolo, filter cutoffs and the envelope move slowly, so they are worked out once per
    // control block; the envelope is drawn as a straight line across each block.
    float tremoloGain = 1.0f;
    float inverseRate = 1.0f / sampleRate;
    float blockSeconds = static_cast<float>(kControlInterval) * inverseRate;
    float envelopeLevel = 0.0f, envelopeStep = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) * inverseRate;
        if (i % kControlInterval == 0) {
            envelopeLevel = envelope.LevelAt(t);
            // Aims at the level one block ahead, so the per-sample steps meet the next block's
            // start without a jump.
            envelopeStep = (envelope.LevelAt(t + blockSeconds) - envelopeLevel) / static_cast<float>(kControlInterval);
            float freq = Glide(freqStart, freqEnd, sweepTime, t);
            if (layer.vibrato.Active()) {
                float fadeIn = layer.vibrato.delay > 0.0f ? std::min(t / layer.vibrato.delay, 1.0f) : 1.0f;
                float semis = layer.vibrato.depth * fadeIn * std::sin(kTwoPi * layer.vibrato.rate * t);
                freq *= std::exp2(semis / 12.0f);
            }
            if (layer.tremolo.Active()) {
                float fadeIn = layer.tremolo.delay > 0.0f ? std::min(t / layer.tremolo.delay, 1.0f) : 1.0f;
                // The gain swings between 1 - depth and 1 once faded in, so tremolo only ever
                // lowers the level for depths in 0..1.
                tremoloGain =
                    1.0f - layer.tremolo.depth * fadeIn * (0.5f + 0.5f * std::sin(kTwoPi * layer.tremolo.rate * t));
            }
            for (int v = 0; v < voiceCount; ++v) voices[v].SetFrequency(freq * detune[v], sampleRate);
            for (FilterRunner& f : filters) {
                float time = f.stage.time >= 0.0f ? f.stage.time : length;
                f.filter.Configure(f.stage.type, Glide(f.stage.cutoff, f.stage.cutoffEnd, time, t), f.stage.q,
                                   sampleRate);
            }
        }

        float s = 0.0f;
        for (Oscillator& voice : voices) s += voice.Next();
        s *= voiceNorm;

        if (layer.drive > 0.0f) s = std::tanh(layer.drive * s) * driveNorm;
        if (crushStep > 0.0f) {
            // Holding the rounded value for crushHold samples lowers the effective rate: a hold of
            // 4 at 44100 Hz sounds like 11025 Hz.
            if (i % static_cast<size_t>(crushHold) == 0) crushed = std::round(s / crushStep) * crushStep;
            s = crushed;
        }
        s = formants.Process(s, t);
        for (FilterRunner& f : filters) s = f.filter.Process(s);
        out[first + i] += s * envelopeLevel * tremoloGain * level;
        envelopeLevel += envelopeStep;
    }
}

} // namespace vf
