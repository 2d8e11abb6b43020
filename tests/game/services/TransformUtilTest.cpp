/*
 * Checks two small helpers against a live game world: one leaves a single child of a transform
 * active, the other runs a callback after a delay for as long as its owner exists. The tests build
 * bare game objects in code, call the helper, then read active flags, captured log text or a call
 * counter. The fixture's runtime moves time on where a delay matters.
 */
#include <gtest/gtest.h>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "services/TaskUtil.h"
#include "services/TransformUtil.h"

namespace vf {
namespace {

class UtilTest : public GameTest {};

TEST_F(UtilTest, ActiveChildShowsExactlyOneChild) {
    GameObject* holder = GameObject::Create("holder");
    for (int i = 0; i < 3; ++i) GameObject::Create("w" + std::to_string(i), holder->transform());
    TransformUtil::ActiveChild(holder->transform(), 2);
    EXPECT_FALSE(holder->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(holder->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(holder->transform()->GetChild(2)->gameObject()->activeSelf());
    TransformUtil::DeactiveAllChilds(holder->transform());
    EXPECT_FALSE(holder->transform()->GetChild(2)->gameObject()->activeSelf());
}

TEST_F(UtilTest, ActiveChildOutOfRangeChangesNothingAndSaysSo) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* only = GameObject::Create("w0", holder->transform());
    // With one child the only valid index is 0: -1 lies just below the range, 1 is the first index
    // past it and 5 is well beyond.
    for (int bad : {-1, 1, 5}) {
        LogCapture log;
        TransformUtil::ActiveChild(holder->transform(), bad);
        EXPECT_TRUE(log.Contains("TRANSFORMUTIL setchild ERROR: out of range! Index = " + std::to_string(bad)));
        EXPECT_TRUE(only->activeSelf());
    }
}

struct Owner : Component {};

TEST_F(UtilTest, ScheduleRunsOnceAfterScaledDelayAndDiesWithItsOwner) {
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    int calls = 0;
    TaskUtil::Schedule(owner, 0.5f, [&] { ++calls; });
    // 0.45 s is short of the 0.5 s delay; the next 0.2 s brings the total to 0.65 s, past it. The
    // full second after that would expose a task that repeats.
    rt.RunFor(0.45, 0.02);
    EXPECT_EQ(calls, 0);
    rt.RunFor(0.2, 0.02);
    EXPECT_EQ(calls, 1);
    rt.RunFor(1, 0.02);
    EXPECT_EQ(calls, 1);

    TaskUtil::Schedule(owner, 0.5f, [&] { ++calls; });
    // The second task is still pending when its owner goes, so the count has to stay at 1.
    rt.Destroy(owner->gameObject());
    rt.RunFor(1, 0.02);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace vf
