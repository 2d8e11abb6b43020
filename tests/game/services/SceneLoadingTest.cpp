/*
 * Drives scene changes through GameSceneManager and watches the loading screen, the time scale and
 * the completion event. The fixture registers four small scenes that each build the services
 * prefab again, as real scenes do, so the survival of the first services is tested along the way.
 * Scene 0 is loaded before each test, and the moment of each completion after that is recorded.
 * Time moves only through ticks of 0.02 s, so a test must run the clock long enough for the fades
 * and the minimum loading time.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/ServicesPrefab.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/graphics/SkeletonAnimation.h"
#include "progression/GameManager.h"
#include "services/GameSceneManager.h"
#include "services/LoadingController.h"
#include "services/LoadingElement.h"
#include "services/LoadingStickmanAnimation.h"
#include "services/Splash.h"

namespace vf {
namespace {

class SceneLoadingTest : public GameTest {
protected:
    void SetUp() override {
        // The flag is static and would carry over from an earlier test, keeping the splash from
        // showing in this one.
        Splash::isSpashed = false;
        for (int i = 0; i < 4; ++i)
            rt.scenes().RegisterScene(i, "scene" + std::to_string(i), [i] {
                ServicesPrefab::Build();
                GameObject::Create("content" + std::to_string(i));
                if (i == 0) GameObject::Create("Splash")->AddComponent<Splash>();
            });
        // The services exist only once a scene has been built, so this load comes before anything
        // that uses their instances.
        rt.scenes().LoadScene(0);
        completions = GameSceneManager::OnLoadingComplete().Subscribe([this] { completedAt.push_back(rt.time()); });
    }
    // The event is static and its handler captures this fixture, so it must not stay subscribed
    // after the test.
    void TearDown() override { GameSceneManager::OnLoadingComplete().Unsubscribe(completions); }

    // Needs a loaded scene, since it goes through the loading controller's instance.
    GameObject* LoadingScreen() { return LoadingController::Instance()->loadingElement->gameObject(); }

    int completions = 0;
    std::vector<double> completedAt;
};

TEST_F(SceneLoadingTest, LoadingScreenStaysUpForTheMinimumTimeThenCompletes) {
    ASSERT_NE(LoadingController::Instance(), nullptr);
    EXPECT_FLOAT_EQ(LoadingController::Instance()->MinLoadingTime, 1.0f);
    rt.SetTimeScale(0.25f); // a slowed fight left behind: every load puts the time scale back to 1
    double start = rt.time();
    GameSceneManager::LoadScene(2);
    EXPECT_FLOAT_EQ(rt.timeScale(), 1.0f);
    EXPECT_TRUE(LoadingScreen()->activeSelf());

    // The limit of five seconds ends the loop even if the scene never switches, so the test fails
    // instead of hanging.
    bool activeWhenSceneSwitched = false;
    while (rt.scenes().activeSceneIndex() != 2 && rt.time() - start < 5) rt.Tick(0.02);
    activeWhenSceneSwitched = LoadingScreen()->activeSelf();
    EXPECT_TRUE(activeWhenSceneSwitched) << "the new scene appears behind the loading screen";
    EXPECT_TRUE(completedAt.empty()) << "completion waits for the fade-out";

    rt.RunFor(3, 0.02);
    ASSERT_EQ(completedAt.size(), 1u);
    // Fade in (0.25 s), at least a second of loading, fade out (0.3 s).
    EXPECT_GE(completedAt[0] - start, 0.25 + 1.0 + 0.3 - 0.02);
    // Together the bounds allow 1.53 to 1.65 s around the nominal 1.55 s: one frame early, or five
    // frames late for steps that end on frame borders.
    EXPECT_LE(completedAt[0] - start, 0.25 + 1.0 + 0.3 + 0.1);
    EXPECT_FALSE(LoadingScreen()->activeSelf());
    EXPECT_NE(GameObject::Find("content2"), nullptr);
}

// A refused load must leave no trace: the time scale stays at 0.5, although an accepted load would
// have set it to 1.
TEST_F(SceneLoadingTest, AnUnknownSceneIsRefusedAndTheCurrentOneGoesOn) {
    rt.SetTimeScale(0.5f);
    LogCapture log;
    GameSceneManager::LoadScene(9);
    bool everShown = false;
    for (int i = 0; i < 150; ++i) {
        rt.Tick(0.02);
        // Looked at after each tick, because a screen that flashed up and went away again would
        // not show at the end.
        everShown = everShown || LoadingScreen()->activeSelf();
    }
    EXPECT_TRUE(log.Contains("GameSceneManager: scene 9 is not registered"));
    EXPECT_TRUE(completedAt.empty()) << "no completion for a scene that never came";
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(GameSceneManager::Instance()->IsLoading());
    EXPECT_EQ(rt.scenes().activeSceneIndex(), 0);
    EXPECT_NE(GameObject::Find("content0"), nullptr);
    EXPECT_FLOAT_EQ(rt.timeScale(), 0.5f) << "the running scene keeps its pace";
}

TEST_F(SceneLoadingTest, ReplayGameReloadsTheFightWithoutTheLoadingScreen) {
    GameSceneManager::Instance()->ReplayGame();
    bool everShown = false;
    // Twenty ticks are 0.4 s, less than the one-second minimum of the loading screen, so a replay
    // that went through it could not complete in time.
    for (int i = 0; i < 20 && completedAt.empty(); ++i) {
        rt.Tick(0.02);
        everShown = everShown || LoadingScreen()->activeSelf();
    }
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_FALSE(everShown);
    EXPECT_EQ(rt.scenes().activeSceneIndex(), GameSceneManager::GAMEPLAY_SCENE);
}

TEST_F(SceneLoadingTest, SecondLoadDuringALoadRunsItsOwnRoutine) {
    GameSceneManager::LoadScene(1);
    // After 0.1 s the first load is still in its 0.25 s fade-in, so the second one starts in the
    // middle of it.
    rt.RunFor(0.1, 0.02);
    GameSceneManager::LoadScene(2);
    rt.RunFor(6, 0.02);
    EXPECT_EQ(completedAt.size(), 2u) << "no lock: both loads run to the end and both complete";
    EXPECT_EQ(rt.scenes().activeSceneIndex(), 2);
}

TEST_F(SceneLoadingTest, ServicesSurviveLoadsAndDuplicatesRemoveThemselves) {
    GameManager* session = GameManager::Instance();
    GameSceneManager::LoadScene(1);
    // Three seconds cover the roughly 1.55 s of a load, so scene 1 has built its own services and
    // the duplicate has had time to go.
    rt.RunFor(3, 0.02);
    EXPECT_EQ(GameManager::Instance(), session);
    int servicesObjects = 0;
    for (GameObject* go : rt.objects())
        if (go->name() == "Services") ++servicesObjects;
    EXPECT_EQ(servicesObjects, 1);
}

TEST_F(SceneLoadingTest, SplashShowsOncePerRun) {
    GameObject* splash = GameObject::Find("Splash");
    ASSERT_NE(splash, nullptr);
    // The two runs bracket the end of the splash between 1.4 and 1.6 s.
    rt.RunFor(1.4, 0.02);
    EXPECT_TRUE(splash->activeSelf());
    rt.RunFor(0.2, 0.02);
    EXPECT_FALSE(splash->activeSelf());

    GameSceneManager::LoadScene(0); // back to the first scene in the same run
    rt.RunFor(3, 0.02);
    // Scene 0's builder creates a Splash object again, so finding none means the new one did not
    // stay up for a second showing.
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);
    EXPECT_NE(GameObject::Find("content0"), nullptr);
}

TEST_F(SceneLoadingTest, LoadingRunnerCyclesThroughItsAnimations) {
    auto* runner = LoadingController::Instance()->loadingElement->gameObject()->GetComponentInChildren<LoadingStickmanAnimation>(true);
    ASSERT_NE(runner, nullptr);
    ASSERT_GE(runner->animations.size(), 2u);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        GameSceneManager::LoadScene(1 + i % 2);
        rt.Tick(0.02);
        // Read one tick into the load, while the runner is on screen; the three seconds after it
        // let the load finish before the next begins.
        seen.push_back(runner->ske->CurrentAnimation(0));
        rt.RunFor(3, 0.02);
    }
    EXPECT_EQ(GameManager::Instance()->LoadingCount, 3);
    // The animation is picked by the load count before it goes up, modulo the number of
    // animations: with two of them, three loads show 0, 1, 0.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], runner->animations[i % runner->animations.size()]);

    constexpr int kTop = std::numeric_limits<int>::max();
    // Adding one to the largest int would overflow, which is undefined for signed numbers, so the
    // count has to stay put while the animation is still chosen from it.
    GameManager::Instance()->LoadingCount = kTop;
    GameSceneManager::LoadScene(1);
    rt.Tick(0.02);
    EXPECT_EQ(runner->ske->CurrentAnimation(0), runner->animations[static_cast<size_t>(kTop) % runner->animations.size()]);
    EXPECT_EQ(GameManager::Instance()->LoadingCount, kTop) << "the count stops at the top of its range";
}

} // namespace
} // namespace vf
