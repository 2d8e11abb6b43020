// The Survival course generator over many seeds: the ground track's rhythm and end, every platform
// within a launch pad's throw, nothing overlapping the track or another platform, and the same
// course for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arenas/survival/SurvivorMapGeneration.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace vf {
namespace {

using Gen = SurvivorMapGeneration;
using Kind = CourseElement::Kind;

// The looping tests run seeds 1 to 300, and their traces name the seed so that a failing course
// can be laid again.
constexpr int kSeeds = 300;

class SurvivalCourse : public GameTest {
protected:
    // Lays a course from a private random source and returns a copy of its elements, so one seed
    // can be planned repeatedly without earlier draws affecting it.
    std::vector<CourseElement> PlanFor(uint64_t seed) {
        GameObject* go = GameObject::Create("course");
        go->SetActive(false); // laid out by hand, never built
        auto* generator = go->AddComponent<Gen>();
        RandomSource source(seed);
        RandomSource* before = &Random::Current();
        Random::SetCurrent(&source);
        generator->Generate();
        // The source is a local, so the previous one must be back in place before this returns;
        // otherwise later draws would go through a dangling pointer.
        Random::SetCurrent(before);
        return generator->placed;
    }
};

// Splits a plan in two: the stairs and flats of the track when ground is true, everything else,
// such as platforms and launch pads, when it is false. The plan's order is kept, and the track
// test depends on that when it compares neighbours.
std::vector<CourseElement> Of(const std::vector<CourseElement>& plan, bool ground) {
    std::vector<CourseElement> out;
    for (const CourseElement& e : plan) {
        const bool isGround = e.kind == Kind::StairUp || e.kind == Kind::Flat || e.kind == Kind::StairDown;
        if (isGround == ground) out.push_back(e);
    }
    return out;
}

// The highest ground under a span of x, sampled finely.
float HighestGround(const std::vector<CourseElement>& plan, float left, float right) {
    // Starts far below any ground so that the start value never passes for a height.
    float top = -1e9f;
    for (float x = left; x <= right; x += 0.25f) top = std::max(top, Gen::GroundTop(plan, x));
    return top;
}

TEST_F(SurvivalCourse, TheTrackIsHillsOfUpFlatDownWithGapsAndEndsClimbingPastTheEnd) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<CourseElement> ground = Of(PlanFor(seed), true);
        // The shortest track allowed is one full hill and the closing climb: up, flat, down, up.
        ASSERT_GE(ground.size(), 4u);
        EXPECT_FLOAT_EQ(ground.front().position.x, Gen::kElementWidth);
        for (size_t i = 0; i < ground.size(); ++i) {
            // The index alone gives the kind: elements 0, 3 and 6 climb, 1 and 4 are flat, 2 and 5
            // go down.
            const Kind expected = i % 3 == 0 ? Kind::StairUp : i % 3 == 1 ? Kind::Flat : Kind::StairDown;
            ASSERT_EQ(ground[i].kind, expected) << "element " << i;
            EXPECT_FLOAT_EQ(ground[i].position.y, 1.5f);
            if (i == 0) continue;
            // Measured from position to position. Adjoining elements stand kElementWidth apart, so
            // the open space before a climb is that much shorter than the 30 to 59 allowed here.
            const float step = ground[i].position.x - ground[i - 1].position.x;
            if (expected == Kind::StairUp) {
                EXPECT_GE(step, 30 - 1e-3f) << "gap before element " << i;
                EXPECT_LE(step, 59 + 1e-3f) << "gap before element " << i;
            } else {
                EXPECT_NEAR(step, Gen::kElementWidth, 1e-3f) << "element " << i;
            }
        }
        const CourseElement& last = ground.back();
        // Ending on a climb means the element count is one more than a multiple of three: 4, 7, 10
        // and so on.
        EXPECT_EQ(last.kind, Kind::StairUp);
        EXPECT_GE(last.position.x, 240 - Gen::kElementWidth - 1e-3f);
        // It is the first climb that reaches the end: every earlier one stops short of it.
        for (size_t i = 0; i + 1 < ground.size(); i += 3)
            EXPECT_LT(ground[i].position.x + Gen::kElementWidth, 240.0f) << "element " << i;
    }
}

TEST_F(SurvivalCourse, EveryPlatformHasALaunchPadBelowWithinReach) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<CourseElement> plan = PlanFor(seed);
        // Pads standing on platforms are in this list as well as those on the track, so a platform
        // may be reached by way of another one.
        const std::vector<CourseElement> rest = Of(plan, false);
        int platforms = 0;
        for (const CourseElement& p : rest) {
            if (p.kind != Kind::Platform) continue;
            ++platforms;
            EXPECT_LT(p.position.x, Gen::kCourseEnd);
            const float top = Gen::TopOf(p);
            const bool reached = std::any_of(rest.begin(), rest.end(), [&](const CourseElement& pad) {
                if (pad.kind != Kind::LaunchPad) return false;
                const float rise = top - Gen::TopOf(pad);
                // The rise must be above zero, so a pad level with the platform or higher does not
                // count. Sideways reach is taken between the two centres, in either direction.
                return rise > 0 && rise <= Gen::kPadRise && std::fabs(pad.position.x - p.position.x) <= Gen::kPadReach;
            });
            EXPECT_TRUE(reached) << "platform at " << p.position.x << ", " << p.position.y;
        }
        // Without a minimum, a course with no platforms would pass the loop above unchecked.
        EXPECT_GT(platforms, 3);
    }
}

TEST_F(SurvivalCourse, EveryLaunchPadStandsOnASurface) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<CourseElement> plan = PlanFor(seed);
        for (const CourseElement& pad : plan) {
            if (pad.kind != Kind::LaunchPad) continue;
            // A pad's top is compared with the surface height itself, with nothing added for
            // thickness, so it has to lie flush to within 0.001.
            const float top = Gen::TopOf(pad);
            // Both sides of the pad must find ground at the same height, which rules out a pad
            // that hangs over a gap or straddles a stair edge.
            const bool onGround = std::fabs(Gen::GroundTop(plan, pad.position.x - 1.45f) - top) < 1e-3f &&
                                  std::fabs(Gen::GroundTop(plan, pad.position.x + 1.45f) - top) < 1e-3f;
            // On a platform the heights must match too, and the pad's centre must keep 1.5 from
            // either end, so the pad does not stick out over the edge.
            const bool onPlatform = std::any_of(plan.begin(), plan.end(), [&](const CourseElement& p) {
                return p.kind == Kind::Platform && std::fabs(Gen::TopOf(p) - top) < 1e-3f &&
                       std::fabs(p.position.x - pad.position.x) <= Gen::kPlatformWidth * 0.5f - 1.5f + 1e-3f;
            });
            EXPECT_TRUE(onGround || onPlatform) << "pad at " << pad.position.x << ", " << pad.position.y;
        }
    }
}

TEST_F(SurvivalCourse, PlatformsClearTheTrackAndEachOther) {
    // Room for a fighter standing on the hills under a platform.
    constexpr float kHeadroom = 8;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<CourseElement> plan = PlanFor(seed);
        std::vector<CourseElement> platforms;
        for (const CourseElement& e : plan)
            if (e.kind == Kind::Platform) platforms.push_back(e);
        for (size_t i = 0; i < platforms.size(); ++i) {
            const CourseElement& p = platforms[i];
            const float half = Gen::kPlatformWidth * 0.5f;
            // The position is the platform's centre, so its underside is half a thickness lower.
            // Headroom is counted from there down to the highest ground anywhere under its width.
            const float bottom = p.position.y - Gen::kPlatformThickness * 0.5f;
            EXPECT_GE(bottom - HighestGround(plan, p.position.x - half, p.position.x + half), kHeadroom)
                << "platform at " << p.position.x;
            // Starting at i + 1 visits each pair once and never compares a platform with itself.
            for (size_t j = i + 1; j < platforms.size(); ++j) {
                const CourseElement& q = platforms[j];
                // All platforms are the same size, so two of them are clear once their centres are
                // a full width apart sideways or a full thickness apart in height. Either one is
                // enough, and touching edges are allowed.
                const bool apartX = std::fabs(p.position.x - q.position.x) >= Gen::kPlatformWidth;
                const bool apartY = std::fabs(p.position.y - q.position.y) >= Gen::kPlatformThickness;
                EXPECT_TRUE(apartX || apartY) << "platforms at " << p.position.x << " and " << q.position.x;
            }
        }
    }
}

TEST_F(SurvivalCourse, TheSameSeedLaysTheSameCourse) {
    // Sizes are compared first because this form of std::equal reads as many elements from b as a
    // has. Positions must match exactly, as the same draws should give the same floats.
    const auto same = [](const std::vector<CourseElement>& a, const std::vector<CourseElement>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.kind == y.kind && x.position == y.position && x.tier == y.tier;
               });
    };
    EXPECT_TRUE(same(PlanFor(42), PlanFor(42)));
    // Without this, a generator that ignored its seed would pass the line above.
    EXPECT_FALSE(same(PlanFor(42), PlanFor(43)));
}

} // namespace
} // namespace vf
