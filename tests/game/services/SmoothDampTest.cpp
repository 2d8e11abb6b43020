// The critically damped smoothing step against values worked out by hand from its formula, and its
// two guards: a result past the target stops on it, and a zero smoothing time stays finite.
#include <gtest/gtest.h>

#include <cmath>

#include "services/SmoothDamp.h"

namespace vf {
namespace {

TEST(SmoothDamp, OneStepMatchesTheFormula) {
    struct Row {
        const char* why;
        float current, target, velocity, smoothTime, dt;
        float result, newVelocity;
    };
    const Row rows[] = {
        {"easing down from rest", 1, 0.3f, 0, 0.3f, 0.02f, 0.9944300f, -0.5446510f},
        {"easing up from rest, shorter time", 0.3f, 1, 0, 0.1f, 0.02f, 0.3430931f, 3.7537538f},
        {"carrying speed toward the target", 0.5f, 1, 3, 0.1f, 0.02f, 0.5709996f, 3.8878164f},
        {"moving against the way to the target", 0.6f, 0.3f, -0.5f, 0.3f, 0.02f, 0.5888596f, -0.6127324f},
        {"a step that would pass the target stops on it", 0.99f, 1, 5, 0.1f, 0.02f, 1, 0},
        {"at the target and still", 0.3f, 0.3f, 0, 0.3f, 0.02f, 0.3f, 0},
        {"no smoothing time: almost there in one step, finite", 1, 0.3f, 0, 0, 0.02f, 0.3000186f, -0.3704389f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        float velocity = row.velocity;
        const float result = SmoothDamp(row.current, row.target, velocity, row.smoothTime, row.dt);
        EXPECT_NEAR(result, row.result, 2e-6f);
        EXPECT_NEAR(velocity, row.newVelocity, 2e-5f);
    }
}

TEST(SmoothDamp, StepAfterStepItArrivesWithoutOvershootAndFasterForAShorterTime) {
    // Steps of 0.02 s until within 1 % of the way (never overshot); about three smoothing times.
    auto stepsToArrive = [](float smoothTime) {
        float value = 1, velocity = 0;
        for (int step = 1; step <= 1000; ++step) {
            value = SmoothDamp(value, 0.3f, velocity, smoothTime, 0.02f);
            EXPECT_GE(value, 0.3f);
            if (value - 0.3f < 0.007f) return step;
        }
        return -1;
    };
    const int slow = stepsToArrive(0.3f), fast = stepsToArrive(0.1f);
    EXPECT_GT(slow, 0);
    EXPECT_GT(fast, 0);
    EXPECT_LT(fast, slow);
    EXPECT_LE(slow, 50);
}

} // namespace
} // namespace vf
