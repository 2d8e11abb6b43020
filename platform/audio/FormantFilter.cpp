/*
 * Gives a sound a vowel colour by running it through four parallel band-passes and summing them.
 * Process drives everything: at intervals it calls Retune, which interpolates the formant targets
 * for the current time and reconfigures the bands. LookUpVowel is separate and only supplies
 * target frequencies.
 */
#include "platform/audio/FormantFilter.h"

#include <array>

namespace vf {
namespace {

struct VowelEntry {
    std::string_view name;
    float f1, f2, f3;
};

// Average adult male formants; "r" is the bunched approximant with its low third formant.
constexpr std::array<VowelEntry, 13> kVowels{{
    {"a", 730, 1090, 2440},
    {"ae", 660, 1720, 2410},
    {"e", 530, 1840, 2480},
    {"i", 270, 2290, 3010},
    {"ih", 390, 1990, 2550},
    {"o", 570, 840, 2410},
    {"u", 300, 870, 2240},
    {"uh", 640, 1190, 2390},
    {"er", 490, 1350, 1690},
    {"r", 310, 1060, 1380},
    {"l", 360, 1000, 2700},
    {"m", 280, 1100, 2300},
    {"n", 280, 1700, 2600},
}};

// Relative loudness and width of the three moving resonances: higher formants are weaker and
// broader. A fourth, fixed one near 3.5 kHz gives the voice its presence whatever the vowel.
constexpr float kGain[4] = {1.0f, 0.63f, 0.4f, 0.25f};
constexpr float kBandwidth[4] = {90.0f, 110.0f, 170.0f, 250.0f};
constexpr float kFourthFormant = 3500.0f;
constexpr int kRetuneInterval = 32;

} // namespace

bool FormantFilter::LookUpVowel(std::string_view name, FormantPoint& out) {
    for (const auto& v : kVowels) {
        if (v.name == name) {
            out.f1 = v.f1;
            out.f2 = v.f2;
            out.f3 = v.f3;
            return true;
        }
    }
    return false;
}

FormantFilter::FormantFilter(const std::vector<FormantPoint>& points, float sampleRate)
    : points_(points), sampleRate_(sampleRate) {}

// Needs at least one point, with points in ascending order of time; Process returns early when
// there are none.
void FormantFilter::Retune(float t) {
    FormantPoint now = points_.front();
    if (t >= points_.back().at) {
        now = points_.back();
    } else {
        for (size_t i = 1; i < points_.size(); ++i) {
            const FormantPoint& a = points_[i - 1];
            const FormantPoint& b = points_[i];
            if (t < b.at) {
                float span = b.at - a.at;
                // Before the first point k stays 0, which holds the first vowel. With points at
                // 0.1 s and 0.3 s, t = 0.15 gives k = 0.25.
                float k = span > 0.0f && t > a.at ? (t - a.at) / span : 0.0f;
                now.f1 = a.f1 + (b.f1 - a.f1) * k;
                now.f2 = a.f2 + (b.f2 - a.f2) * k;
                now.f3 = a.f3 + (b.f3 - a.f3) * k;
                break;
            }
        }
    }
    float f[4] = {now.f1, now.f2, now.f3, kFourthFormant};
    // Centre over bandwidth is the q: 730 Hz with 90 Hz gives about 8.1.
    for (int i = 0; i < 4; ++i) bands_[i].Configure(FilterType::BandPass, f[i], f[i] / kBandwidth[i], sampleRate_);
}

float FormantFilter::Process(float x, float t) {
    if (points_.empty()) return x;
    // The counter starts at 0, so the very first sample configures the bands; after that 31
    // samples pass between retunes.
    if (samplesToRetune_-- <= 0) {
        Retune(t);
        samplesToRetune_ = kRetuneInterval - 1;
    }
    float y = 0.0f;
    for (int i = 0; i < 4; ++i) y += kGain[i] * bands_[i].Process(x);
    return y;
}

} // namespace vf
