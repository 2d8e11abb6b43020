/*
 * Drives the ad manager against a simulated network and a fake presenter, and checks which states
 * a rewarded request reports and how interstitials are loaded and retried. Start() builds the
 * network, attaches the Player and then adds the manager, whose first load begins with its first
 * frame. Time advances only when a test ticks the runtime. Callbacks come back two ways: the
 * manager reports TYPEADS values to the Recorder() handler, while the Player keeps the network's
 * callbacks until the test fires them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"
#include "services/AdsManager.h"

namespace vf {
namespace {

// Shows nothing; the test plays the player, watching a video to the end or closing it.
struct Player final : AdPresenter {
    int interstitials = 0;
    int videos = 0;
    // Both kinds of ad share closed, so it belongs to whichever ad was shown last.
    std::function<void()> earned, closed;

    void ShowInterstitial(float, std::function<void()> c) override {
        ++interstitials;
        closed = std::move(c);
    }
    void ShowRewarded(float, std::function<void()> e, std::function<void()> c) override {
        ++videos;
        earned = std::move(e);
        closed = std::move(c);
    }
    // The reward comes before the close; a close with no reward before it counts as closing early.
    void WatchToTheEnd() {
        earned();
        closed();
    }
    void CloseEarly() { closed(); }
};

AdNetworkSettings Settings(float fillRate, float loadSeconds) {
    AdNetworkSettings s;
    // The second and third names are the ids the tests give the manager.
    s.units = {"app", "inter", "reward", "app-i", "inter-i", "reward-i"};
    s.fillRate = fillRate;
    // Equal bounds leave no randomness in the load time, and the tests use a fill rate of 0 or 1,
    // so the outcome of a load is fixed too.
    s.loadSecondsMin = s.loadSecondsMax = loadSeconds;
    s.adapters = {{"only", true}};
    return s;
}

class AdsManagerTest : public GameTest {
protected:
    void Start(float fillRate, float loadSeconds) {
        network = &rt.Add(std::make_unique<AdNetwork>(rt, Settings(fillRate, loadSeconds)));
        network->SetPresenter(&player);
        ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
        ads->instertitial_Android = "inter";
        ads->reward_Android = "reward";
        rt.Tick(kFrame);
    }
    // Frames of kFrame seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rt.Tick(kFrame);
    }
    std::function<void(TYPEADS)> Recorder() {
        return [this](TYPEADS state) { states.push_back(state); };
    }

    // Half of a 0.02 s physics step, so frames and steps do not advance together. The tests of the
    // wait depend on that difference.
    static constexpr double kFrame = 0.01;
    AdNetwork* network = nullptr;
    AdsManager* ads = nullptr;
    Player player;
    std::vector<TYPEADS> states;
};

using enum TYPEADS;

TEST_F(AdsManagerTest, EachWayARewardedRequestGoesReportsItsStatesInOrder) {
    enum class Then { Watch, CloseEarly, Nothing };
    struct Case {
        const char* what;
        float loadSeconds;   // of every load; the first starts when the manager does
        float fillRate;
        bool videoReady;     // the request comes once the first video has loaded
        bool tester;
        Then then;           // what the player does with a video on screen
        std::vector<TYPEADS> expected;
        bool handlerKept;    // the caller's handler is still set at the end
    };
    const Case cases[] = {
        {"a loaded video watched to the end", 0.1f, 1, true, false, Then::Watch, {WATCH_SUCC}, false},
        {"a loaded video closed early", 0.1f, 1, true, false, Then::CloseEarly, {WATCH_CLOSE}, false},
        {"a video that loads late, watched", 1, 1, false, false, Then::Watch, {WAIT_LOADING, LOAD_SUCC, WATCH_SUCC}, false},
        // Shown from the wait, an early close tells the caller nothing more: it has had LOAD_SUCC.
        {"a video that loads late, closed early", 1, 1, false, false, Then::CloseEarly, {WAIT_LOADING, LOAD_SUCC}, true},
        {"no video loads within the wait", 4, 1, false, false, Then::Nothing, {WAIT_LOADING, LOAD_FAILED}, false},
        {"every load fails", 0.1f, 0, false, false, Then::Nothing, {WAIT_LOADING, LOAD_FAILED}, false},
        {"tester mode", 4, 0, false, true, Then::Nothing, {WATCH_SUCC}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh manager and network for each row.
        Runtime runtime{1};
        // This row's runtime dies at the end of the iteration, so network and ads are valid only
        // until then and are set again for the next row.
        network = &runtime.Add(std::make_unique<AdNetwork>(runtime, Settings(c.fillRate, c.loadSeconds)));
        player = Player{};
        network->SetPresenter(&player);
        ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
        ads->instertitial_Android = "inter";
        ads->reward_Android = "reward";
        ads->isTester = c.tester;
        runtime.Tick(kFrame);
        // The extra 0.05 s lets the load finish. In the other rows only one frame has run, so no
        // video is ready when the request comes.
        if (c.videoReady) runtime.RunFor(c.loadSeconds + 0.05, kFrame);
        EXPECT_EQ(ads->isRewardVideo(), c.videoReady);

        states.clear();
        ads->showVideoReward(Recorder());
        // Long enough for the wait to end either way.
        for (int i = 0; i < 400; ++i) {
            runtime.Tick(kFrame);
            if (player.videos == 1 && player.closed && c.then != Then::Nothing) {
                if (c.then == Then::Watch)
                    player.WatchToTheEnd();
                else
                    player.CloseEarly();
                // Clearing the callback makes the player respond once; otherwise the condition
                // would hold again in the next frame and close the same video twice.
                player.closed = nullptr;
            }
        }
        EXPECT_EQ(states, c.expected);
        EXPECT_EQ(player.videos, c.then == Then::Nothing ? 0 : 1);
        EXPECT_EQ(static_cast<bool>(ads->OnComplete), c.handlerKept);
        EXPECT_FALSE(ads->watchVideoSucc);
    }
}

TEST_F(AdsManagerTest, TheWaitLastsFiveSecondsOfPhysicsStepsCountedOncePerFrame) {
    // A 30 s load cannot finish during the test, so only the budget can end the wait.
    Start(1, 30);
    ads->showVideoReward(Recorder());
    // At 100 frames a second the 5-second budget of 0.02 s a frame is spent in 250 frames.
    Frames(245);
    EXPECT_EQ(states, std::vector<TYPEADS>{WAIT_LOADING});
    Frames(10);
    EXPECT_EQ(states, (std::vector<TYPEADS>{WAIT_LOADING, LOAD_FAILED}));
}

TEST_F(AdsManagerTest, ASecondRequestDuringTheWaitStartsTheWaitAgainForTheNewCaller) {
    Start(1, 30);
    std::vector<TYPEADS> first;
    ads->showVideoReward([&](TYPEADS s) { first.push_back(s); });
    Frames(200);
    // The first request has used 4 s of its 5 s. Had the budget carried on, the next 200 frames
    // would bring it to 8 s and report a failure; started over, it stands at 4 s and needs the
    // last 60 frames to run out.
    ads->showVideoReward(Recorder());
    Frames(200);
    EXPECT_EQ(first, std::vector<TYPEADS>{WAIT_LOADING}) << "the first caller is replaced";
    EXPECT_EQ(states, std::vector<TYPEADS>{WAIT_LOADING}) << "the budget started over";
    Frames(60);
    EXPECT_EQ(states, (std::vector<TYPEADS>{WAIT_LOADING, LOAD_FAILED}));
}

TEST_F(AdsManagerTest, AnInterstitialThatIsNotReadyIsNeverWaitedForOnlyRequested) {
    Start(1, 1);
    LogCapture log;
    // The first load takes 1 s and has barely begun. SHOW 1 marks the request, SHOW 2 that a
    // loaded ad is really put on screen.
    ads->showIntertital();
    EXPECT_TRUE(log.Contains("Intertital: SHOW 1"));
    EXPECT_FALSE(log.Contains("Intertital: SHOW 2"));
    rt.RunFor(3, kFrame);
    EXPECT_EQ(player.interstitials, 0) << "the one that loads meanwhile is kept for the next time";

    ads->showIntertital();
    EXPECT_TRUE(log.Contains("Intertital: SHOW 2"));
    EXPECT_EQ(player.interstitials, 1);
    player.closed();
    // The close is handled in the frames that follow, not inside the callback the test has just
    // fired.
    Frames(2);
    EXPECT_TRUE(log.Contains("HandleInterstitialClosed event received"));
    rt.RunFor(1.5, kFrame);
    EXPECT_TRUE(ads->interstitial->IsLoaded()) << "a closed interstitial brings the next one";
}

TEST_F(AdsManagerTest, AFailedInterstitialIsRetriedOnceUntilOneLoads) {
    Start(0, 0.1f);
    LogCapture log;
    // At 0.1 s a load, 2 s leaves room for many attempts, so exactly two failures prove that
    // retrying stops.
    rt.RunFor(2, kFrame);
    // The start's load fails, its one retry fails too, and that is all.
    EXPECT_EQ(log.Count("HandleInterstitialFailedToLoad event received with message: No fill."), 2);
    EXPECT_EQ(ads->countLoadIntertitical, 2);
    // Asking for an interstitial when none is loaded starts one more load. Its failure brings no
    // further retry, because the count carries on from 2 to 3 and does not start again.
    ads->showIntertital();
    rt.RunFor(2, kFrame);
    EXPECT_EQ(log.Count("HandleInterstitialFailedToLoad event received with message: No fill."), 3);
    EXPECT_EQ(ads->countLoadIntertitical, 3);
}

} // namespace
} // namespace vf
