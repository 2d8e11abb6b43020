#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Limiter.h"

namespace vf {
namespace {

constexpr int kRate = 44100;

// A stereo signal: a quiet tone with bursts of a loud one over it.
std::vector<float> Bursts(float quiet, float loud, int frames) {
    std::vector<float> s(static_cast<size_t>(frames) * 2);
    for (int f = 0; f < frames; ++f) {
        const bool burst = (f / 2205) % 4 == 1; // 50 ms bursts every 200 ms
        const auto t = static_cast<float>(f);
        const float v = quiet * std::sin(t * 0.05f) + (burst ? loud * std::sin(t * 0.31f) : 0.0f);
        s[static_cast<size_t>(f) * 2] = v;
        s[static_cast<size_t>(f) * 2 + 1] = -v;
    }
    return s;
}

float PeakOf(const std::vector<float>& s, size_t from = 0) {
    float peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

TEST(Limiter, NothingLeavesAboveTheCeilingHoweverLoudTheInput) {
    struct Case {
        const char* why;
        float quiet, loud;
        int block; // frames per Process call, as device buffers come
    };
    const Case cases[] = {
        {"bursts just over the ceiling", 0.2f, 0.8f, 1024},
        {"bursts of several sounds at full scale", 0.3f, 4.0f, 1024},
        {"a huge spike", 0.1f, 60.0f, 512},
        {"one frame at a time", 0.2f, 3.0f, 1},
        {"blocks shorter than the lookahead", 0.2f, 3.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Limiter limiter(kRate, 2);
        std::vector<float> s = Bursts(c.quiet, c.loud, kRate);
        for (size_t at = 0; at < s.size() / 2; at += static_cast<size_t>(c.block)) {
            const int frames = std::min(c.block, static_cast<int>(s.size() / 2 - at));
            limiter.Process(s.data() + at * 2, frames);
        }
        EXPECT_LE(PeakOf(s), limiter.Ceiling() + 1e-6f);
        // It limits, it does not mute: the loud parts stay loud.
        EXPECT_GT(PeakOf(s), limiter.Ceiling() * 0.9f);
    }
}

TEST(Limiter, QuietSoundPassesUnchangedApartFromTheDelay) {
    Limiter limiter(kRate, 2);
    std::vector<float> in = Bursts(0.5f, 0.3f, 4096);
    std::vector<float> out = in;
    limiter.Process(out.data(), 4096);
    const auto delay = static_cast<size_t>(limiter.Latency()) * 2;
    ASSERT_GT(limiter.Latency(), 0);
    for (size_t i = 0; i < delay; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (size_t i = delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], in[i - delay]) << i;
    EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
}

TEST(Limiter, GainDropsBeforeThePeakGoesOutAndRecoversSlowlyAfterIt) {
    Limiter limiter(kRate, 1);
    const int latency = limiter.Latency();
    std::vector<float> s(kRate, 0.1f);
    const int spike = 1000;
    s[spike] = 2.0f;
    std::vector<float> gains;
    for (float& v : s) {
        limiter.Process(&v, 1);
        gains.push_back(limiter.Gain());
    }
    // The spike goes out latency frames late at exactly the ceiling...
    EXPECT_NEAR(s[static_cast<size_t>(spike + latency)], limiter.Ceiling(), 1e-6f);
    // ...and the gain was already down for the frames that led up to it (no jump at the peak).
    EXPECT_NEAR(gains[spike], limiter.Ceiling() / 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(gains[spike - 1], 1.0f);
    // It comes back over about the release time, not at once.
    const auto after = static_cast<size_t>(spike + latency + 1);
    EXPECT_LT(gains[after + 441], 0.6f);   // 10 ms later, still well down
    EXPECT_GT(gains[after + 22050], 0.95f); // half a second later, nearly back
    for (size_t i = after + 1; i < gains.size(); ++i) ASSERT_GE(gains[i], gains[i - 1]) << i;
}

} // namespace
} // namespace vf
