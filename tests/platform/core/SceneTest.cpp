/*
 * Checks scene loading, both immediate and asynchronous. The fixture registers scenes 0 and 1,
 * whose builders each create one root carrying a component that counts its own destruction. The
 * tests load scenes and then judge the outcome from that counter, from lookup by name and from the
 * active scene index. Requests for unregistered scenes must leave the current one standing.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace vf {
namespace {

struct Marker : Component {
    // Points at a counter owned by the fixture, which several markers share.
    int* destroyed;
    explicit Marker(int* d) : destroyed(d) {}
    void OnDestroy() override { ++*destroyed; }
};

class SceneTest : public ::testing::Test {
protected:
    // Declared before the runtime and so destroyed after it, which keeps the counter valid for
    // hooks that run while the runtime is torn down.
    int destroyed = 0;
    Runtime rt;
    void SetUp() override {
        for (int i = 0; i < 2; ++i)
            rt.scenes().RegisterScene(i, "scene" + std::to_string(i), [this, i] {
                GameObject::Create("root" + std::to_string(i))->AddComponent<Marker>(&destroyed);
            });
    }
};

TEST_F(SceneTest, LoadingReplacesTheSceneButKeepsSurvivors) {
    rt.scenes().LoadScene(0);
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Marker>(&destroyed);
    SceneManager::DontDestroyOnLoad(keeper);
    rt.scenes().LoadScene(1);
    // The root of scene 0 and the keeper count into the same variable, so exactly 1 means that the
    // root went and the keeper stayed.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(GameObject::Find("root0"), nullptr);
    EXPECT_NE(GameObject::Find("root1"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(rt.scenes().activeSceneIndex(), 1);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    rt.scenes().LoadScene(0);
    auto op = rt.scenes().LoadSceneAsync(1);
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed.Subscribe([&] { ++completions; });
    // Ten frames are enough for the load to reach its hold, and further frames must not push it
    // past 0.9 while activation is refused.
    for (int i = 0; i < 10; ++i) rt.Tick(0.016);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(rt.scenes().activeSceneIndex(), 0);

    op->allowSceneActivation = true;
    rt.Tick(0.016);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rt.scenes().activeSceneIndex(), 1);
    EXPECT_NE(GameObject::Find("root1"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithoutUnloading) {
    rt.scenes().LoadScene(0);
    rt.scenes().LoadScene(7);
    EXPECT_EQ(rt.scenes().activeSceneIndex(), 0);
    EXPECT_NE(GameObject::Find("root0"), nullptr);
}

TEST_F(SceneTest, AnAsyncLoadOfAnUnknownSceneEndsAtOnceWithoutCompleting) {
    rt.scenes().LoadScene(0);
    // Just 0 and 1 are registered, so these cover a negative index, the first one past the end and
    // one further off.
    for (int index : {-1, 2, 7}) {
        SCOPED_TRACE(index);
        LogCapture log;
        auto op = rt.scenes().LoadSceneAsync(index);
        int completions = 0;
        op->completed.Subscribe([&] { ++completions; });
        EXPECT_TRUE(op->isDone()) << "nobody waits for a scene that will not come";
        EXPECT_TRUE(op->failed());
        EXPECT_FALSE(rt.scenes().IsLoading());
        // Gives a late completion or a late scene switch the chance to show up.
        for (int i = 0; i < 5; ++i) rt.Tick(0.016);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(rt.scenes().activeSceneIndex(), 0);
        EXPECT_NE(GameObject::Find("root0"), nullptr);
        EXPECT_TRUE(log.Contains("Scene " + std::to_string(index) + " is not registered"));
    }
    EXPECT_EQ(destroyed, 0);
}

} // namespace
} // namespace vf
