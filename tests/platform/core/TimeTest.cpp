/*
 * Checks how real frame time becomes game time, fixed steps and frames. A counting component
 * records its steps and frames while the tests vary the time scale, the frame length, held frames
 * and held game time. Scaled time fills an accumulator that is paid out in steps of 0.02 s, while
 * frames follow the ticks unless pacing holds them back.
 */
#include <gtest/gtest.h>

#include <vector>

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
        // Inside a fixed step deltaTime gives the step length, not the frame's, and the rate test
        // relies on that.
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
    // 10 s at 60 frames per second make 600 frames. At scale 0.3 they hold 3 s of game time, which
    // is 3 / 0.02 = 150 steps.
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
    // The 5 s frame is cut to 1/3 s, and 0.333 / 0.02 = 16.7 leaves 16 whole steps.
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

TEST(TimeTest, HeldFramesDelayTheGameWithoutChangingIt) {
    // The same frames with and without holds: the held run's frames and steps are the plain run's,
    // only later, and a held frame runs nothing of the game.
    auto run = [](bool hold) {
        Runtime rt;
        auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
        std::vector<std::pair<int, int>> seen; // (steps, frames) after each frame
        for (int frame = 0; frame < 40; ++frame) {
            if (hold && frame == 10) {
                // Holds frames 10 to 13 completely.
                rt.PaceFrames(4, 0);
                rt.PaceFrames(2, 0.5f); // a shorter, milder request inside keeps the longer, stiller one
            }
            // Covers frames 20 to 25 at half pace, so three of them run and three are held.
            if (hold && frame == 20) rt.PaceFrames(6, 0.5f); // every other frame runs
            rt.Tick(0.025);
            seen.emplace_back(counter->steps, counter->frames);
        }
        return seen;
    };
    const auto plain = run(false), held = run(true);
    std::vector<std::pair<int, int>> unique;
    // Drops the repeats that held frames leave behind. A frame that runs raises the frame count,
    // so it can never equal the entry before it.
    for (const auto& s : held)
        if (unique.empty() || s != unique.back()) unique.push_back(s);
    ASSERT_EQ(unique.size(), 40u - 4 - 3) << "4 frames held, then 3 of 6";
    for (size_t i = 0; i < unique.size(); ++i) EXPECT_EQ(unique[i], plain[i]) << "frame " << i;
    // While held, the counters keep the state they had after frame 9.
    for (int frame = 10; frame < 14; ++frame) EXPECT_EQ(held[static_cast<size_t>(frame)], plain[9]);
}

TEST(TimeTest, HeldGameTimeStopsStepsAndSecondsWaitsButNotFrames) {
    Runtime rt;
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    bool waited = false;
    // The flag comes in as a parameter, not a capture: the lambda object dies at the end of this
    // statement, and a routine that resumed later would read captures from it. The reference
    // parameter is bound to the local flag, which outlives the wait.
    counter->StartCoroutine([](bool& done) -> Routine {
        co_await WaitForSeconds(0.5f);
        done = true;
    }(waited));
    rt.SetGameTimeHeld(true);
    rt.RunFor(2.0, 0.02);
    EXPECT_EQ(counter->steps, 0);
    EXPECT_FALSE(waited);
    // 2 s / 0.02 s = 100 frames, which Update still sees.
    EXPECT_EQ(counter->frames, 100);
    EXPECT_NEAR(Time::time(), 0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the game's own time scale is left alone";

    rt.SetGameTimeHeld(false);
    // The held 2 s did not count towards the wait, so it needs its full 0.5 s from here. The same
    // 0.6 s give 0.6 / 0.02 = 30 steps.
    rt.RunFor(0.6, 0.02);
    EXPECT_TRUE(waited);
    EXPECT_NEAR(counter->steps, 30, 1);
}

} // namespace
} // namespace vf
