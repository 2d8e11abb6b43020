#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace vf {

Limiter::Limiter(int sampleRate, int channels, Settings settings)
    : settings_(settings),
      channels_(std::max(channels, 1)),
      lookahead_(std::max(0, static_cast<int>(std::lround(settings.lookaheadSeconds * static_cast<float>(sampleRate))))),
      releaseStep_(1.0f - std::exp(-1.0f / std::max(settings.releaseSeconds * static_cast<float>(sampleRate), 1.0f))),
      delayed_(static_cast<size_t>(lookahead_ * channels_), 0.0f),
      needed_(static_cast<size_t>(lookahead_), 1.0f) {}

void Limiter::Process(float* samples, int frames) {
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<size_t>(f) * static_cast<size_t>(channels_);
        float peak = 0.0f;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
        const float need = peak > settings_.ceiling ? settings_.ceiling / peak : 1.0f;
        // The gain may never be above what the frame going out or any frame behind it in the delay
        // needs, so nothing leaves above the ceiling; below that it eases back towards 1.
        float allowed = need;
        if (lookahead_ > 0) {
            // The oldest frame goes out now and the new one takes its place in the delay.
            float* slot = delayed_.data() + static_cast<size_t>(head_) * static_cast<size_t>(channels_);
            for (int c = 0; c < channels_; ++c) std::swap(slot[c], frame[c]);
            allowed = std::min(allowed, needed_[static_cast<size_t>(head_)]);
            needed_[static_cast<size_t>(head_)] = need;
            head_ = (head_ + 1) % lookahead_;
            allowed = std::min(allowed, *std::min_element(needed_.begin(), needed_.end()));
        }
        gain_ = allowed < gain_ ? allowed : gain_ + (allowed - gain_) * releaseStep_;
        for (int c = 0; c < channels_; ++c) frame[c] *= gain_;
    }
}

} // namespace vf
