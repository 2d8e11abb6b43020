/*
 * Checks coroutines and repeating calls that a component starts, and what ends them. The fixture
 * makes a runtime, an object and a host component; each test starts work on the host, advances the
 * runtime by ticks or a span of time, and reads marks the work left behind. Together the tests
 * separate scaled from real time, deactivation from disabling, and waits for steps from waits for
 * frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the runtime exists before the object and
    // its component are created.
    Runtime rt;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
};

// Writes the game time at which the wait ended. Callers start the mark at -1, so a negative value
// means that the routine never got past its wait; the pointer must stay valid until then.
Routine WaitThenMark(float seconds, double* markTime) {
    co_await WaitForSeconds(seconds);
    *markTime = Runtime::Current().time();
}

TEST_F(RoutineTest, SecondsAreScaledGameTime) {
    double mark = -1;
    rt.SetTimeScale(0.5f);
    host->StartCoroutine(WaitThenMark(1.0f, &mark));
    // 1.9 s at half speed is 0.95 s of game time, just short of the wait. The next 0.2 s bring it
    // to 1.05 s.
    rt.RunFor(1.9, 0.01);
    EXPECT_LT(mark, 0) << "1 s of game time takes 2 s at half speed";
    rt.RunFor(0.2, 0.01);
    EXPECT_NEAR(mark, 1.0, 0.01);
}

TEST_F(RoutineTest, ZeroTimeScaleHoldsSecondsWaits) {
    double mark = -1;
    rt.SetTimeScale(0);
    host->StartCoroutine(WaitThenMark(0.1f, &mark));
    rt.RunFor(2.0, 0.02);
    EXPECT_LT(mark, 0);
}

TEST_F(RoutineTest, DeactivatedOwnerStopsItsRoutines) {
    double mark = -1;
    host->StartCoroutine(WaitThenMark(0.5f, &mark));
    rt.RunFor(0.2, 0.02);
    go->SetActive(false);
    go->SetActive(true);
    rt.RunFor(1.0, 0.02);
    EXPECT_LT(mark, 0) << "deactivation ends the routine for good";
    EXPECT_EQ(rt.scheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyedOwnerDropsItsRoutines) {
    double mark = -1;
    host->StartCoroutine(WaitThenMark(0.5f, &mark));
    rt.Destroy(go);
    rt.RunFor(1.0, 0.02);
    EXPECT_LT(mark, 0);
}

TEST_F(RoutineTest, DisabledComponentKeepsItsRoutines) {
    double mark = -1;
    host->StartCoroutine(WaitThenMark(0.1f, &mark));
    // Disabling the component differs from deactivating its object: the routine goes on and the
    // mark gets set.
    host->SetEnabled(false);
    rt.RunFor(0.5, 0.02);
    EXPECT_GT(mark, 0);
}

Routine Steps(std::vector<int64_t>* seen) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForFixedUpdate();
        seen->push_back(Runtime::Current().fixedStepCount());
    }
}

TEST_F(RoutineTest, PhysicsStepWaitsResumeOncePerStep) {
    std::vector<int64_t> seen;
    host->StartCoroutine(Steps(&seen));
    rt.Tick(0.06); // three steps in one frame
    // The step count read inside a step is the number of steps completed before it, so the first
    // one sees 0.
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 2}));
}

Routine Inner(std::vector<int>* order) {
    order->push_back(2);
    co_await NextFrame();
    order->push_back(3);
}

Routine Outer(std::vector<int>* order) {
    order->push_back(1);
    // Runs the inner routine at once up to its own wait, then resumes here in the same frame in
    // which the inner one ends. That is why 3 and 4 appear in one tick, while the NextFrame after
    // them holds 5 back for another.
    co_await Inner(order);
    order->push_back(4);
    co_await NextFrame();
    order->push_back(5);
}

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndFrameWaitsNeverEndInTheSameFrame) {
    std::vector<int> order;
    host->StartCoroutine(Outer(&order));
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "a routine runs at once up to its first wait";
    rt.Tick(0.016);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    rt.Tick(0.016);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RoutineTest, RepeatingCallsFirstAfterDelayThenEveryPeriod) {
    std::vector<double> times;
    host->InvokeRepeating([&] { times.push_back(Runtime::Current().time()); }, 0.7f, 0.4f);
    rt.RunFor(2.0, 0.01);
    ASSERT_EQ(times.size(), 4u); // 0.7, 1.1, 1.5, 1.9
    // A call can come up to one 0.01 s frame late, plus a little rounding.
    EXPECT_NEAR(times[0], 0.7, 0.011);
    EXPECT_NEAR(times[3], 1.9, 0.011);
}

TEST_F(RoutineTest, RepeatingCallsSurviveDeactivationButNotDestruction) {
    int calls = 0;
    host->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
    go->SetActive(false);
    rt.RunFor(0.55, 0.01);
    // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, although the object is inactive throughout.
    EXPECT_EQ(calls, 5);
    rt.Destroy(go);
    rt.RunFor(0.5, 0.01);
    EXPECT_EQ(calls, 5);
}

} // namespace
} // namespace vf
