/*
 * Checks the random source's ranges and its repeatability. The range tests draw many values from a
 * source of their own and look at bounds and spread, while the last test uses the static
 * functions, which draw from the runtime that is current at the time.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {

TEST(RandomTest, WholeNumberRangeExcludesTheUpperBound) {
    RandomSource r(7);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[r.Range(0, 3)];
    EXPECT_EQ(seen.size(), 3u);
    for (auto& [v, n] : seen) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        // An even spread gives 3000 / 3 = 1000 hits per value. The standard deviation is about 26,
        // so 120 leaves ample room.
        EXPECT_NEAR(n, 1000, 120);
    }
    // An empty or reversed range yields the lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        int v = r.Range(-3, -1);
        EXPECT_TRUE(v == -3 || v == -2);
    }
}

TEST(RandomTest, RealRangeStaysWithinInclusiveBounds) {
    RandomSource r(3);
    float lo = 1, hi = -1;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(-1.0f, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_LT(lo, -0.999f);
    EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, SameSeedSameSequenceAndRuntimesAreIsolated) {
    Runtime a(42);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    {
        // Becomes the current runtime while it lives, and the end of the block hands that role
        // back to the outer one.
        Runtime b(42);
        std::vector<int> second;
        for (int i = 0; i < 10; ++i) second.push_back(Random::Range(0, 1000));
        EXPECT_EQ(first, second);
    }
    // Back on runtime a: its own sequence goes on undisturbed.
    RandomSource reference(42);
    for (int i = 0; i < 10; ++i) reference.Range(0, 1000);
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
}

} // namespace
} // namespace vf
