/*
 * Checks when the game asks for an interstitial: by elapsed time, by counting match ends, by
 * chance, or not at all when switched off. The fixture puts the remote settings, the helper and
 * the ad manager on one object above a network with a fill rate of 0, so a request leaves a log
 * line and no ad. Tests pick the pacing with Remote(), call the helper and compare Shown() before
 * and after. The tournament count and the off switch are static, so the fixture resets them both
 * before and after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/match/GameBegin.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdNetwork.h"
#include "progression/Constants.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "services/AdHelper.h"
#include "services/AdsManager.h"
#include "services/RemoteSettingController.h"

namespace vf {
namespace {

// The pacing with its remote values and an ad manager whose network never fills: each interstitial
// the rules ask for shows as the manager's "Intertital: SHOW 1" line.
class AdHelperTest : public GameTest {
protected:
    AdHelperTest() {
        AdHelper::TournamentCount = 0;
        AdHelper::NoInterstitials = false;
        GameObject* services = GameObject::Create("Services");
        remote = services->AddComponent<RemoteSettingController>();
        remote->Service().WaitForFetch();
        helper = services->AddComponent<AdHelper>();
        // Every load fails: the rules' requests show as log lines, never as ads.
        AdNetworkSettings settings;
        // These unit names have to match the ids given to the manager below.
        settings.units.instertitial_Android = "inter";
        settings.units.reward_Android = "reward";
        settings.fillRate = 0;
        settings.adapters = {{"only", true}};
        // The network exists before the manager that loads from it, and the manager's ids are set
        // before the first Tick, so both are in place when its first frame runs.
        rt.Add(std::make_unique<AdNetwork>(rt, settings));
        AdsManager* ads = services->AddComponent<AdsManager>();
        ads->instertitial_Android = "inter";
        ads->reward_Android = "reward";
        rt.Tick(0.02);
    }
    ~AdHelperTest() override {
        AdHelper::TournamentCount = 0;
        AdHelper::NoInterstitials = false;
    }

    // Switches between pacing by time and pacing by count or chance. adsTime is in seconds; the
    // literal 320 is spelled as int64_t to have the same type as adsTime.
    void Remote(bool showAdsWithTime, int64_t adsTime) {
        remote->Service().SetDefaults({{RemoteSettingController::ShowAdsWithTimeKey, showAdsWithTime},
                                       {RemoteSettingController::AdsTimeKey, adsTime},
                                       {RemoteSettingController::RateTimeKey, int64_t{320}}});
    }
    // A running total since the fixture was built, so tests that need the effect of one call take
    // the difference around it.
    int Shown() const { return log.Count("Intertital: SHOW 1"); }

    RemoteSettingController* remote = nullptr;
    AdHelper* helper = nullptr;
    // Members are built before the constructor body runs, so this also captures what the setup
    // logs. The tests that compare Shown() with a fixed number rely on the setup asking for no
    // interstitial.
    LogCapture log;
};

TEST_F(AdHelperTest, WithTimePacingAnInterstitialComesOnlyOnceTheClockHasPassedAdsTime) {
    struct Case {
        const char* what;
        int64_t adsTime;
        std::vector<double> callsAt; // seconds of game time since the start
        std::string shows;           // per call: x shown, - not
    };
    const Case cases[] = {
        {"two ends 30 s apart, then one past 61 s, then 30 s later", 60, {30, 59.5, 61, 91, 122}, "--x-x"},
        {"a longer remote time", 90, {30, 61, 91}, "--x"},
        {"a shorter remote time", 20, {10, 21, 30, 42}, "-x-x"},
    };
    for (bool leaving : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(leaving ? "leaving a fight: " : "end of a match: ") + c.what);
            Remote(true, c.adsTime);
            // The helper and the runtime carry over from row to row, so the pacing clock is put
            // back to zero here, in step with now.
            helper->TimeShowAds = 0;
            double now = 0;
            std::string shows;
            for (double at : c.callsAt) {
                // callsAt holds times since the row's start, so only the gap is run. With an ads
                // time of 60, the call at 61 shows; 91 is just 30 s after that and does not; 122
                // is 61 s after it and does.
                rt.RunFor(at - now, 0.02);
                now = at;
                const int before = Shown();
                if (leaving)
                    helper->InGameBack();
                else
                    helper->ShowIntersititialAtEndGame();
                shows += Shown() > before ? 'x' : '-';
            }
            EXPECT_EQ(shows, c.shows);
        }
}

TEST_F(AdHelperTest, WithoutTimePacingEveryRateThMatchEndShowsOne) {
    Remote(false, 60);
    for (int rate : {2, 3}) {
        SCOPED_TRACE(rate);
        helper->EndGameShowAdRate = rate;
        // Restarting the count lines the pattern up with match 1: rate 2 shows at matches 2, 4, 6
        // and 8, rate 3 at 3, 6 and 9.
        helper->endGameCount = 0;
        std::string shows;
        for (int match = 1; match <= 9; ++match) {
            const int before = Shown();
            helper->ShowIntersititialAtEndGame();
            shows += Shown() > before ? 'x' : '-';
        }
        EXPECT_EQ(shows, rate == 2 ? "-x-x-x-x-" : "--x--x--x");
    }
}

// The rate is random, so one helper proves little. Sixty fixed seeds give a repeatable sample, and
// the set must hold both values and nothing else.
TEST(AdHelperStart, TheEndOfMatchRateIsTwoOrThreeDrawnWhenTheHelperStarts) {
    std::set<int> drawn;
    for (uint64_t seed = 0; seed < 60; ++seed) {
        Runtime runtime{seed};
        drawn.insert(GameObject::Create("Helper")->AddComponent<AdHelper>()->EndGameShowAdRate);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3}));
}

TEST_F(AdHelperTest, TheChanceRulesHoldTheirRatesAndTimePacingSilencesTheStartOfMatchOne) {
    struct Case {
        const char* what;
        bool timePacing;
        // The rate is a fraction despite the method's name: 1 means every call. A negative value
        // is only this table's mark for calling InGameBack, which takes no rate.
        float rate; // for TryShowIntersittialWithPercent; negative: InGameBack
        double share;
    };
    const Case cases[] = {
        {"Single's start", false, AdHelper::StartRate(GameMode::Single), 0.25},
        {"Versus's start", false, AdHelper::StartRate(GameMode::Versus), 1.0 / 7},
        {"Tournament's start", false, AdHelper::StartRate(GameMode::Tournament), 0.2},
        {"leaving a fight", false, -1, 0.2},
        {"every time", false, 1, 1},
        {"a start with time pacing on", true, 1, 0},
    };
    EXPECT_FLOAT_EQ(AdHelper::StartRate(GameMode::Survival), 0.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Remote(c.timePacing, 60);
        const int before = Shown();
        constexpr int kTries = 2000;
        for (int i = 0; i < kTries; ++i) {
            if (c.rate < 0)
                helper->InGameBack();
            else
                helper->TryShowIntersittialWithPercent(c.rate);
        }
        // For a share of 0.25, 500 of the 2000 tries are expected and 440 to 560 pass. The margin
        // of 0.03 is smaller than the 0.05 between the 0.25 and 0.2 rates, so a mix-up between
        // them still shows.
        EXPECT_NEAR(static_cast<double>(Shown() - before) / kTries, c.share, 0.03);
    }
}

TEST_F(AdHelperTest, ATournamentMatchShowsOneOnEvenCountsASurvivalRunAlways) {
    Remote(false, 60);
    helper->EndGameShowAdRate = 2;
    struct Case {
        GameMode mode;
        std::string shows; // over four match ends, the tournament count raised before each
    };
    const Case cases[] = {
        {GameMode::Tournament, "-x-x"},
        {GameMode::Survival, "xxxx"},
        {GameMode::Single, "-x-x"},
        {GameMode::Versus, "-x-x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameModeName(c.mode));
        AdHelper::TournamentCount = 0;
        helper->endGameCount = 0;
        std::string shows;
        for (int i = 0; i < 4; ++i) {
            // The count is 1, 2, 3, 4 at the four ends, so a tournament shows at 2 and 4. Single
            // and Versus show at their second and fourth ends, with endGameCount starting at 0 and
            // a rate of 2.
            ++AdHelper::TournamentCount;
            const int before = Shown();
            helper->ShowAtMatchEnd(c.mode);
            shows += Shown() > before ? 'x' : '-';
        }
        EXPECT_EQ(shows, c.shows);
    }
}

TEST_F(AdHelperTest, TheMatchControllerCountsTournamentFightScenesOnly) {
    GameManager* session = GameObject::Create("Session")->AddComponent<GameManager>();
    for (GameMode mode : {GameMode::Tournament, GameMode::Single, GameMode::Tournament, GameMode::Survival}) {
        // The mode is set before GameBegin is added, and no frame runs before the object is
        // destroyed, so the counting cannot depend on an update. Two of the four scenes are
        // tournaments, hence 2.
        session->GameMode = mode;
        GameObject* fight = GameObject::Create("GameBegin");
        fight->AddComponent<GameBegin>();
        rt.DestroyImmediate(fight);
    }
    EXPECT_EQ(AdHelper::TournamentCount, 2);
}

TEST_F(AdHelperTest, ThePlayersSettingAndTheRunsOptionTurnInterstitialsOffButTheRulesStillCount) {
    Remote(false, 60);
    helper->EndGameShowAdRate = 2;
    for (bool byOption : {false, true}) {
        SCOPED_TRACE(byOption ? "--no-ads" : "the saved setting");
        // Exactly one switch is off in each pass: the saved setting in the first, the static
        // option in the second. That way neither can hide a failure of the other.
        SaveGameData::ShowInterstitials().SetValue(byOption);
        AdHelper::NoInterstitials = byOption;
        helper->endGameCount = 0;
        helper->ShowAds();
        helper->TryShowIntersittialWithPercent(1);
        helper->ShowIntersititialAtEndGame();
        // With a rate of 2 this second match end would be due an interstitial, so the zero below
        // comes from the switch and not from the pacing.
        helper->ShowIntersititialAtEndGame();
        EXPECT_EQ(Shown(), 0);
        EXPECT_EQ(helper->endGameCount, 2);
    }
    AdHelper::NoInterstitials = false;
    SaveGameData::ShowInterstitials().SetValue(true);
    helper->ShowAds();
    EXPECT_EQ(Shown(), 1);
}

TEST_F(AdHelperTest, WithoutAConnectionTheRewardedFlowOnlyTellsThePlayer) {
    std::vector<std::string> said;
    // Both prompts write to one list, so the exact comparison below also proves that the loading
    // prompt did not appear.
    helper->prompts.showAlert = [&](const std::string& message) { said.push_back(message); };
    helper->prompts.showLoading = [&] { said.push_back("loading"); };
    helper->hasInternet = [] { return false; };
    bool rewarded = false;
    helper->ShowRewardWithLoading([&] { rewarded = true; }, nullptr);
    // Longer than the manager's five-second wait for a video, so a late reward or message would
    // have turned up by now.
    rt.RunFor(6, 0.02);
    EXPECT_EQ(said, std::vector<std::string>{Constants::Message_NoInternet});
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(AdsManager::Instance()->OnComplete) << "no video was asked for";
}

} // namespace
} // namespace vf
