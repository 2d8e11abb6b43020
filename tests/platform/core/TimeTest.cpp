#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace vf {
namespace {

struct StepCounter : Component {
    int steps = 0;
    int frames = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++steps;
        fixedDelta = Time::deltaTime();
    }
    void Update() override { ++frames; }
};

struct ScaleCase {
    float scale;
    int expectedSteps;
};

class FixedStepRate : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FixedStepRate, StepsPerSecondFollowTheTimeScale) {
    Runtime rt;
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    rt.SetTimeScale(GetParam().scale);
    rt.RunFor(10.0, 1.0 / 60.0);
    // 50 steps per second of scaled time, give or take the step in the accumulator.
    EXPECT_NEAR(counter->steps, GetParam().expectedSteps, 1);
    EXPECT_EQ(counter->frames, 600) << "frames do not depend on the time scale";
    if (counter->steps > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepRate,
                         ::testing::Values(ScaleCase{1.0f, 500}, ScaleCase{0.3f, 150}, ScaleCase{0.0f, 0}));

TEST(TimeTest, LongFramesAreCutSoTheGameDoesNotSpiral) {
    Runtime rt;
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    rt.Tick(5.0);
    EXPECT_EQ(counter->steps, 16) << "a frame counts at most a third of a second";
}

TEST(TimeTest, FrameDeltaIsScaledAndTimeAdvances) {
    Runtime rt;
    rt.SetTimeScale(0.5f);
    rt.Tick(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::time(), 0.05, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.1, 1e-6);
}

} // namespace
} // namespace vf
