#include "platform/audio/Mixdown.h"

#include <algorithm>
#include <cmath>

namespace vf {
namespace {

constexpr float kLimiterKnee = 0.5f;
constexpr float kLimiterCeiling = 0.97f;
// Repeats are cut once they are this quiet relative to the dry signal.
constexpr float kEchoFloor = 0.001f;
// One-pole damping inside the echo loop: each repeat is a little darker, like a room.
constexpr float kEchoDampingHz = 4500.0f;

} // namespace

void Mixdown::ApplyEcho(std::vector<float>& buffer, const Echo& echo, float sampleRate, bool wrap) {
    if (!echo.Active() || buffer.empty()) return;
    size_t delay = std::max<size_t>(1, static_cast<size_t>(std::lround(echo.delay * sampleRate)));
    float feedback = std::clamp(echo.feedback, 0.0f, 0.95f);
    if (!wrap) {
        int repeats = 1;
        for (float level = echo.mix; level > kEchoFloor && repeats < 32; level *= feedback) ++repeats;
        buffer.resize(buffer.size() + delay * static_cast<size_t>(repeats), 0.0f);
    }
    size_t n = buffer.size();
    if (wrap && delay >= n) return;
    std::vector<float> wet(n, 0.0f);
    float damp = 1.0f - std::exp(-6.2831853f * kEchoDampingHz / sampleRate);
    float low = 0.0f;
    auto run = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            float in = 0.0f;
            if (i >= delay)
                in = buffer[i - delay] + feedback * wet[i - delay];
            else if (wrap)
                in = buffer[i + n - delay] + feedback * wet[i + n - delay];
            low += damp * (in - low);
            wet[i] = low;
        }
    };
    run(0, n);
    if (wrap) {
        // The first pass missed the repeats wrapping round from the end; run the start again until
        // they have died away.
        size_t ringing = delay;
        for (float level = 1.0f; level > kEchoFloor * kEchoFloor && ringing < n; level *= feedback) ringing += delay;
        run(0, std::min(ringing, n));
    }
    for (size_t i = 0; i < n; ++i) buffer[i] += echo.mix * wet[i];
}

float Mixdown::SoftLimit(float x) {
    float magnitude = std::fabs(x);
    if (magnitude <= kLimiterKnee) return x;
    float room = kLimiterCeiling - kLimiterKnee;
    float bent = kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room);
    return x < 0.0f ? -bent : bent;
}

AudioClip Mixdown::ToClip(std::string name, const std::vector<float>& mix, float gain) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.samples.resize(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        float s = SoftLimit(mix[i] * gain);
        clip.samples[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return clip;
}

} // namespace vf
