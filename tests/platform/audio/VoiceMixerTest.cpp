/*
 * Plays clips of one constant value through a mixer and checks the rendered 16-bit samples and the
 * count of active voices. Because a clip's level never changes, each expected output is simple
 * arithmetic: value times volume, summed over the voices sounding. Rendering is what moves time
 * on, so the order of starts, renders and stops in each test matters. Output comes out late by the
 * limiter's latency, which the sample positions take into account.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace vf {
namespace {

constexpr int kRate = 44100;

AudioClip Constant(const char* name, int16_t value, int frames) {
    AudioClip clip;
    clip.name = name;
    clip.samples.assign(static_cast<size_t>(frames), value);
    return clip;
}

// The buffer is interleaved, one sample per channel in each frame. Successive calls on one mixer
// continue where the last one stopped.
std::vector<int16_t> Render(VoiceMixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * static_cast<size_t>(mixer.Channels()));
    mixer.Render(out.data(), frames);
    return out;
}

TEST(VoiceMixer, ManyLoudSoundsAtOnceNeverClip) {
    VoiceMixer mixer(kRate, 2);
    std::vector<AudioClip> clips;
    for (int i = 0; i < 12; ++i) clips.push_back(Constant("hit", 30000, kRate / 4));
    for (AudioClip& clip : clips) mixer.PlayOneShot(clip, 1.0f, 1.0f);
    std::vector<int16_t> out = Render(mixer, kRate / 2);
    // Compares by magnitude, so a negative peak counts as much as a positive one.
    const int peak = std::abs(static_cast<int>(*std::max_element(out.begin(), out.end(), [](int16_t a, int16_t b) {
        return std::abs(static_cast<int>(a)) < std::abs(static_cast<int>(b));
    })));
    EXPECT_LE(peak, static_cast<int>(std::lround(mixer.limiter().Ceiling() * 32767.0f)));
    // The lower bound keeps silence or an overly quiet mix from passing the ceiling check.
    EXPECT_GT(peak, 25000);
    EXPECT_EQ(std::count(out.begin(), out.end(), int16_t{32767}), 0);
}

TEST(VoiceMixer, PitchPlaysFasterAndAMonoClipReachesEveryChannel) {
    AudioClip clip = Constant("tone", 1000, 1000);
    struct Case {
        const char* why;
        int deviceRate;
        float pitch;
        int expectedFrames; // frames the clip lasts at the device
    };
    // Expected frames are 1000 * deviceRate / 44100 / pitch, so 2.0 gives 500 and a doubled device
    // rate gives 2000.
    const Case cases[] = {
        {"as made", kRate, 1.0f, 1000},
        {"an octave up", kRate, 2.0f, 500},
        {"an octave down", kRate, 0.5f, 2000},
        {"a card at twice the rate", kRate * 2, 1.0f, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        VoiceMixer mixer(c.deviceRate, 2);
        mixer.PlayOneShot(clip, 0.5f, c.pitch);
        std::vector<int16_t> out = Render(mixer, 4000);
        const int latency = mixer.limiter().Latency();
        int sounding = 0;
        for (size_t f = 0; f < 4000; ++f) {
            EXPECT_EQ(out[f * 2], out[f * 2 + 1]);
            sounding += out[f * 2] != 0;
        }
        EXPECT_NEAR(sounding, c.expectedFrames, 2);
        // Ten frames past the latency lies inside even the shortest case: 1000 * 0.5 = 500.
        EXPECT_EQ(out[static_cast<size_t>(latency + 10) * 2], 500); // half volume
        EXPECT_EQ(mixer.ActiveVoices(), 0);
    }
}

TEST(VoiceMixer, TheSameSoundStartedTwiceAtOnceSoundsOnceAtTheLouderVolume) {
    AudioClip hit = Constant("hit", 1000, kRate), other = Constant("other", 1000, kRate);
    VoiceMixer mixer(kRate, 1);
    mixer.PlayOneShot(hit, 0.3f, 1.0f);
    mixer.PlayOneShot(hit, 0.6f, 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    // Another sound, or the same one at another pitch, is a voice of its own.
    mixer.PlayOneShot(other, 0.3f, 1.0f);
    mixer.PlayOneShot(hit, 0.3f, 1.2f);
    EXPECT_EQ(mixer.ActiveVoices(), 3);
    std::vector<int16_t> out = Render(mixer, 4000);
    // The merged hit plays at the louder 0.6, giving 600; adding the two volumes would have given
    // 900.
    EXPECT_EQ(out[static_cast<size_t>(mixer.limiter().Latency() + 1)], 600 + 300 + 300);
    // Once the merge window has passed, a new start is a new voice.
    Render(mixer, static_cast<int>(VoiceMixer::kMergeSeconds * kRate));
    // The three earlier voices are still sounding, so this start makes four.
    mixer.PlayOneShot(hit, 0.3f, 1.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 4);
}

TEST(VoiceMixer, LoopsKeepTheirVoicesAndOneShotsShareTheRest) {
    AudioClip music = Constant("music", 100, 300), ambience = Constant("wind", 50, 200), hit = Constant("hit", 10, kRate);
    VoiceMixer mixer(kRate, 1);
    mixer.PlayLoop(VoiceMixer::kMusicVoice, music, 1.0f);
    mixer.PlayLoop(VoiceMixer::kAmbienceVoice, ambience, 1.0f);
    // Each start has its own pitch, so none merge and the requests exceed the voices available.
    for (int i = 0; i < 2 * VoiceMixer::kVoices; ++i) mixer.PlayOneShot(hit, 1.0f, 1.0f + 0.01f * static_cast<float>(i));
    EXPECT_EQ(mixer.ActiveVoices(), VoiceMixer::kVoices);
    // Loops run on past their length, one-shots end.
    std::vector<int16_t> out = Render(mixer, 2 * kRate);
    // Only the loops are left after two seconds: 100 + 50.
    EXPECT_EQ(out.back(), 150);
    EXPECT_EQ(mixer.ActiveVoices(), 2);
    mixer.SetVolume(VoiceMixer::kMusicVoice, 0.0f);
    EXPECT_EQ(Render(mixer, 1000).back(), 50);
    mixer.Stop(VoiceMixer::kAmbienceVoice);
    // The muted music loop still holds its voice.
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    mixer.StopAll();
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

} // namespace
} // namespace vf
