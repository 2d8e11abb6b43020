/*
 * Checks how HitSound::Choose turns a touched surface, a strength, a variant and a contact count
 * into a clip, an optional second layer, a pitch and volumes. One fixture supplies the clip set;
 * the first test runs a table of single-contact hits through Choose, and the second follows
 * loudness across strengths and contact counts. Nothing is played: clips are compared by address,
 * the rest by number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/hits/HitImpact.h"
#include "core/hits/HitSound.h"

namespace vf {
namespace {

class HitSoundChoice : public ::testing::Test {
protected:
    // The set points into this same object, so a clip's address is its identity in the tests and
    // stays valid as long as the fixture does.
    HitSoundChoice() {
        for (int i = 0; i < 3; ++i) {
            clips.clash[i] = &clash[i];
            clips.body[i] = &body[i];
        }
        clips.crack = &crack;
        clips.thump = &thump;
    }
    AudioClip clash[3], body[3], crack, thump;
    HitSoundClips clips;
};

TEST_F(HitSoundChoice, ThePartTouchedPicksTheClipTheHeavyLayerAndHowDeepItSounds) {
    using S = HitSound::Surface;
    const float heavy = HitImpact::kHeavy;
    // On a body part the expected pitch falls by 0.14 from strength 0 to 1: a weak point goes from
    // 0.94 to 0.80, a limb from 1.04 to 0.90.
    const struct {
        const char* why;
        S surface;
        float strength;
        int variant;
        const AudioClip* clip;
        const AudioClip* layer;
        float pitch;
    } cases[] = {
        {"a light clash rings high", S::Weapon, 0, 0, &clash[0], nullptr, 1.08f},
        {"a hard clash, no layer however hard", S::Weapon, 1, 2, &clash[2], nullptr, 0.92f},
        {"a graze of the head", S::Head, 0, 1, &body[1], nullptr, 1.12f},
        {"just under heavy: no layer yet", S::Head, heavy - 0.01f, 1, &body[1], nullptr, 1.12f - 0.14f * (heavy - 0.01f)},
        {"a heavy head hit cracks", S::Head, heavy, 1, &body[1], &crack, 1.12f - 0.14f * heavy},
        {"a heavy weak point hit thumps, deepest", S::WeakPoint, 1, 0, &body[0], &thump, 0.80f},
        {"a heavy limb hit has no layer", S::Limb, 1, 2, &body[2], nullptr, 0.90f},
        {"a variant out of range is the nearest clip", S::Limb, 0, 7, &body[2], nullptr, 1.04f},
        {"a strength that is not a number is a light hit", S::WeakPoint, std::nanf(""), 0, &body[0], nullptr, 0.94f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        HitSound sound = HitSound::Choose(clips, c.surface, c.strength, c.variant, 1);
        EXPECT_EQ(sound.clip, c.clip);
        EXPECT_EQ(sound.layer, c.layer);
        EXPECT_NEAR(sound.pitch, c.pitch, 1e-5f);
        EXPECT_EQ(sound.layerVolume > 0, c.layer != nullptr);
    }
}

TEST_F(HitSoundChoice, HarderHitsAreLouderAndTheContactPointsOfOneTouchShareTheVolume) {
    using S = HitSound::Surface;
    EXPECT_FLOAT_EQ(HitSound::Choose(clips, S::Head, 0, 0, 1).volume, HitSound::kLightest);
    EXPECT_FLOAT_EQ(HitSound::Choose(clips, S::Head, 1, 0, 1).volume, 1.0f);
    EXPECT_FLOAT_EQ(HitSound::Choose(clips, S::Head, 5, 0, 1).volume, 1.0f);
    // Starting from 0 also demands that a hit of strength 0 be audible.
    float last = 0;
    for (float s = 0; s <= 1.0f; s += 0.1f) {
        const float v = HitSound::Choose(clips, S::Limb, s, 0, 1).volume;
        EXPECT_GT(v, last) << s;
        last = v;
    }
    // Four points sounding at once add up to about one sound's loudness, not four.
    EXPECT_FLOAT_EQ(HitSound::Choose(clips, S::Head, 1, 0, 4).volume, 0.5f);
    // A contact count of 0 must give the same full volume as a count of 1.
    EXPECT_FLOAT_EQ(HitSound::Choose(clips, S::Head, 1, 0, 0).volume, 1.0f);
    const HitSound heavy = HitSound::Choose(clips, S::WeakPoint, 1, 0, 4);
    EXPECT_FLOAT_EQ(heavy.layerVolume, heavy.volume * HitSound::kLayerVolume);
}

} // namespace
} // namespace vf
