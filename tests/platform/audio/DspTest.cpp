/*
 * Checks oscillators, envelopes, filters, layer rendering and mixdown by measuring what they
 * produce instead of comparing stored samples. A test makes a short signal with Generate,
 * LayerRenderer::Render or a hand-placed impulse, then reads its pitch from CrossingRate, the
 * strength of one frequency from ToneStrength, or its level from peaks and sums. Expected values
 * are worked out from the parameters, with tolerances that allow for cycles cut at a window's
 * edge. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/BiquadFilter.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/FormantFilter.h"
#include "platform/audio/LayerRenderer.h"
#include "platform/audio/Mixdown.h"
#include "platform/audio/Oscillator.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace vf {
namespace {

constexpr float kRate = 44100.0f;

// Upward zero crossings per second over [from, to) seconds.
double CrossingRate(const std::vector<float>& s, double from, double to) {
    // Only the end is clamped to the signal, so from must lie inside it: b - a is unsigned.
    size_t a = static_cast<size_t>(from * kRate), b = std::min(s.size(), static_cast<size_t>(to * kRate));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    // Divides by the window really measured: 28 crossings in 4410 samples (0.1 s) give 280 per
    // second, and one crossing more or less shifts that by 10.
    return crossings / (static_cast<double>(b - a) / kRate);
}

// The oscillator is taken by value, so the caller's object keeps its state and equal arguments
// start from the same point.
std::vector<float> Generate(Oscillator osc, float hz, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    osc.SetFrequency(hz, kRate);
    for (float& v : s) v = osc.Next();
    return s;
}

TEST(Oscillator, EveryPitchedWaveRunsAtItsFrequencyWithinFullScaleAndCentred) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        for (float duty : {0.5f, 0.2f}) {
            std::vector<float> s = Generate(Oscillator(wave, duty, 1), 220.0f, 1.0);
            EXPECT_NEAR(CrossingRate(s, 0.0, 1.0), 220.0, 2.0) << static_cast<int>(wave) << " duty " << duty;
            double mean = 0, peak = 0;
            for (float v : s) {
                mean += v;
                peak = std::max(peak, static_cast<double>(std::fabs(v)));
            }
            EXPECT_NEAR(mean / static_cast<double>(s.size()), 0.0, 0.01) << static_cast<int>(wave);
            // A square that is high for a fifth of its period, swings by 2 and averages zero runs
            // from -0.4 to 1.6, hence its wider limit.
            EXPECT_LE(peak, wave == Wave::Square ? 1.8 : 1.1) << static_cast<int>(wave);
        }
    }
}

TEST(Oscillator, NoiseRepeatsForItsSeedAndDiffersForAnother) {
    std::vector<float> a = Generate(Oscillator(Wave::Noise, 0.5f, 5), 0, 0.1);
    std::vector<float> b = Generate(Oscillator(Wave::Noise, 0.5f, 5), 0, 0.1);
    std::vector<float> c = Generate(Oscillator(Wave::Noise, 0.5f, 6), 0, 0.1);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NEAR(test::ToneStrength(a, 1000.0, kRate), 0.0, 0.05);
}

TEST(Envelope, FollowsAttackDecaySustainAndReleaseAndReleasesFromWhereTheKeyWasLet) {
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f, 0.2f, 1.0f};
    // The default gate is attack, decay and hold together: 0.1 + 0.1 + 0.2 = 0.4 s. The 0.2 s
    // release starts there, so 0.5 s is halfway down from 0.5, at 0.25, and the sound ends at 0.6
    // s.
    EnvelopeShaper full(e, EnvelopeShaper::DefaultGate(e));
    struct Point {
        float t, level;
    };
    for (Point p : {Point{0.0f, 0.0f}, Point{0.05f, 0.5f}, Point{0.1f, 1.0f}, Point{0.15f, 0.75f}, Point{0.3f, 0.5f},
                    Point{0.5f, 0.25f}, Point{0.6f, 0.0f}, Point{2.0f, 0.0f}}) {
        EXPECT_NEAR(full.LevelAt(p.t), p.level, 1e-4f) << "t=" << p.t;
    }
    EXPECT_FLOAT_EQ(full.Length(), 0.6f);

    // A key let go halfway up the attack releases from 0.5, not from full level.
    EnvelopeShaper cut(e, 0.05f);
    EXPECT_NEAR(cut.LevelAt(0.05f), 0.5f, 1e-4f);
    // 0.1 s into a 0.2 s release, half of the 0.5 it started from is left.
    EXPECT_NEAR(cut.LevelAt(0.15f), 0.25f, 1e-4f);

    // Without sustain nothing sounds after the decay, however long the note.
    Envelope drum{0.001f, 0.2f, 0.0f, 0.0f, 0.3f, 2.0f};
    // The length is attack plus decay, 0.001 + 0.2; neither the 4 s gate nor the 0.3 s release
    // adds to it.
    EXPECT_FLOAT_EQ(EnvelopeShaper(drum, 4.0f).Length(), 0.201f);
}

TEST(BiquadFilter, PassesAndStopsTheRightBands) {
    struct Case {
        FilterType type;
        float cutoff, q, tone;
        bool passes;
    };
    for (Case c :
         {Case{FilterType::LowPass, 500, 0.707f, 100, true}, Case{FilterType::LowPass, 500, 0.707f, 5000, false},
          Case{FilterType::HighPass, 2000, 0.707f, 8000, true}, Case{FilterType::HighPass, 2000, 0.707f, 200, false},
          Case{FilterType::BandPass, 1000, 4, 1000, true}, Case{FilterType::BandPass, 1000, 4, 250, false},
          Case{FilterType::BandPass, 1000, 4, 4000, false}}) {
        BiquadFilter f;
        f.Configure(c.type, c.cutoff, c.q, kRate);
        std::vector<float> s = Generate(Oscillator(Wave::Sine, 0.5f, 1), c.tone, 0.5);
        for (float& v : s) v = f.Process(v);
        // Drops the first 0.1 s, where the filter is still responding to the sudden start. The
        // remaining 0.4 s holds whole cycles of each tone in the table, which keeps ToneStrength
        // accurate.
        std::vector<float> settled(s.begin() + 4410, s.end());
        double strength = test::ToneStrength(settled, c.tone, kRate);
        // The band-pass cases set the lower limit: with q 4, a tone two octaves off centre still
        // comes through at about 0.07, while the low-pass and high-pass cases leave about 0.01.
        if (c.passes)
            EXPECT_GT(strength, 0.85) << c.cutoff << " " << c.tone;
        else
            EXPECT_LT(strength, 0.12) << c.cutoff << " " << c.tone;
    }
}

TEST(LayerRenderer, GlidesPitchAndPlacesTheLayerAtItsStart) {
    Layer layer;
    layer.wave = Wave::Sine;
    layer.freq = 200;
    layer.freqEnd = 800;
    layer.start = 0.25f;
    // Attack 0.001 s plus hold 1 s, placed after the 0.25 s start, gives the 1.251 s expected
    // below.
    layer.envelope = {0.001f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};
    std::vector<float> out;
    LayerRenderer::Render(layer, LayerPlay{}, kRate, out);
    ASSERT_NEAR(static_cast<double>(out.size()) / kRate, 1.251, 0.001);
    for (size_t i = 0; i < static_cast<size_t>(0.25 * kRate); ++i) ASSERT_EQ(out[i], 0.0f) << i;
    // Exponential glide: a quarter of the way is 200 * 4^0.25 ~ 283 Hz, the end 800.
    EXPECT_NEAR(CrossingRate(out, 0.45, 0.55), 200.0 * std::pow(4.0, 0.25), 15.0);
    // The window is centred on 1.2 s, 0.95 of the way through the glide, so the pitch is 4^0.05
    // below its end: about 746 Hz.
    EXPECT_NEAR(CrossingRate(out, 1.15, 1.25), 800.0 * std::pow(4.0, -0.05), 25.0);
}

TEST(LayerRenderer, FollowsTheNoteTimesItsRatio) {
    Layer layer;
    layer.wave = Wave::Triangle;
    layer.followsNote = true;
    layer.ratio = layer.ratioEnd = 2.0f;
    layer.envelope = {0.001f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f};
    std::vector<float> out;
    // The envelope has no hold of its own here; the 0.5 s comes from the LayerPlay, and 110 Hz
    // times the ratio 2 gives 220 Hz.
    LayerRenderer::Render(layer, LayerPlay{110.0f, 0.5f, 1.0f, 1}, kRate, out);
    EXPECT_NEAR(static_cast<double>(out.size()) / kRate, 0.5, 0.001);
    EXPECT_NEAR(CrossingRate(out, 0.0, 0.5), 220.0, 3.0);
}

TEST(FormantFilter, VowelsPutTheirEnergyAtTheirFormants) {
    auto sing = [](const char* vowel) {
        Layer layer;
        layer.wave = Wave::Saw;
        layer.freq = layer.freqEnd = 120.0f;
        layer.envelope = {0.01f, 0.0f, 1.0f, 0.5f, 0.0f, 1.0f};
        FormantPoint p;
        // EXPECT, because an ASSERT returns without a value and this lambda has to return the
        // samples.
        EXPECT_TRUE(FormantFilter::LookUpVowel(vowel, p));
        layer.formants = {p};
        std::vector<float> out;
        LayerRenderer::Render(layer, LayerPlay{}, kRate, out);
        return out;
    };
    // The saw at 120 Hz only has energy at multiples of 120, so the strengths are read at 720 and
    // 2280, the harmonics nearest the two formants.
    std::vector<float> a = sing("a"), i = sing("i");
    // "a" is open (high first formant, ~730 Hz), "i" is bright (second formant ~2290 Hz).
    EXPECT_GT(test::ToneStrength(a, 720.0, kRate), 3.0 * test::ToneStrength(i, 720.0, kRate));
    EXPECT_GT(test::ToneStrength(i, 2280.0, kRate), 3.0 * test::ToneStrength(a, 2280.0, kRate));
}

TEST(Mixdown, SoftLimiterIsTransparentWhenQuietSmoothAndNeverReachesFullScale) {
    for (float x : {0.0f, 0.1f, -0.3f, 0.5f}) EXPECT_FLOAT_EQ(Mixdown::SoftLimit(x), x);
    float previous = Mixdown::SoftLimit(-20.0f);
    // Input rises by 0.001 a step, so a change below 0.0011 in the output bounds the slope at
    // about 1.1 and rules out a jump where limiting sets in.
    for (float x = -20.0f; x <= 20.0f; x += 0.001f) {
        float y = Mixdown::SoftLimit(x);
        ASSERT_GE(y, previous) << x;
        ASSERT_LT(y - previous, 0.0011f) << "jump at " << x;
        ASSERT_LT(std::fabs(y), 0.98f) << x;
        previous = y;
    }
    AudioClip loud = Mixdown::ToClip("loud", std::vector<float>(100, 5.0f), 8.0f);
    EXPECT_LT(test::PeakOf(loud.samples), 0.98);
}

TEST(Mixdown, EchoRepeatsAfterTheSoundOrWrapsRoundALoop) {
    Echo echo{0.2f, 0.5f, 0.5f};
    std::vector<float> oneShot(static_cast<size_t>(0.1 * kRate), 0.0f);
    oneShot[0] = 1.0f;
    Mixdown::ApplyEcho(oneShot, echo, kRate, false);
    // A one-shot has to grow, here from 0.1 s to beyond 0.6 s, or its repeats at 0.2 s and 0.4 s
    // would be cut off.
    ASSERT_GT(oneShot.size(), static_cast<size_t>(0.6 * kRate));
    auto energyNear = [](const std::vector<float>& s, double at) {
        double sum = 0;
        size_t c = static_cast<size_t>(at * kRate);
        for (size_t i = c; i < std::min(s.size(), c + 200); ++i) sum += std::fabs(s[i]);
        return sum;
    };
    EXPECT_GT(energyNear(oneShot, 0.2), 0.2);
    EXPECT_GT(energyNear(oneShot, 0.4), 0.1);
    EXPECT_LT(energyNear(oneShot, 0.3), 1e-6);

    // In a one-second loop an impulse at 0.9 s echoes at 0.1 s (next time round) and 0.3 s.
    std::vector<float> loop(static_cast<size_t>(kRate), 0.0f);
    loop[static_cast<size_t>(0.9 * kRate)] = 1.0f;
    Mixdown::ApplyEcho(loop, echo, kRate, true);
    // A loop keeps its length, as added samples would shift the point where it starts again.
    EXPECT_EQ(loop.size(), static_cast<size_t>(kRate));
    EXPECT_GT(energyNear(loop, 0.1), 0.2);
    EXPECT_GT(energyNear(loop, 0.3), 0.1);
    EXPECT_LT(energyNear(loop, 0.2), 1e-6);
}

} // namespace
} // namespace vf
