// The continue offer's countdown and answers, and the confirmation that abandons a tournament.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/DialogsFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/GameData.h"
#include "progression/GameManager.h"
#include "progression/TournamentController.h"
#include "services/AdsManager.h"
#include "ui/dialogs/AdsLoadingDialog.h"
#include "ui/dialogs/ResetTournamentDialog.h"
#include "ui/dialogs/TournamentContineDialog.h"

namespace vf {
namespace {

// Runs the continue offer against simulated frames and collects its answers, which arrive through
// a static event and not as a return value. SetUp subscribes and TearDown unsubscribes, so answers
// holds what was sent during the current test. Timed checks count from the end of OpenOffer, which
// stops at the first frame in which the countdown runs.
class TournamentDialogsTest : public DialogsTest {
protected:
    void SetUp() override {
        // The base has to be set up first, as the dialog instance is looked up right after it.
        DialogsTest::SetUp();
        subscription = TournamentContineDialog::OnContinueComplete().Subscribe(
            [this](TournamentContinueState state) { answers.push_back(state); });
        offer = TournamentContineDialog::Instance();
        ASSERT_NE(offer, nullptr);
    }
    void TearDown() override {
        // The event is static and its callback holds this fixture, so the subscription has to end
        // before the fixture does.
        TournamentContineDialog::OnContinueComplete().Unsubscribe(subscription);
        DialogsTest::TearDown();
    }
    // Opens the offer and returns once its opening slide has ended (the countdown starts then).
    void OpenOffer() {
        Manager().OpenDialog(offer);
        // Gives up after 50 frames of 0.02 s, one second in all. It stops as soon as the countdown
        // starts, so at most a frame of it has passed on return.
        for (int i = 0; i < 50 && !offer->CountingDown(); ++i) rt.Tick(0.02);
        // A failed ASSERT leaves just this helper; the calling test goes on and reports its own
        // failures.
        ASSERT_TRUE(offer->CountingDown());
    }
    bool SkipShown() const { return offer->skipButton->gameObject()->activeSelf(); }

    TournamentContineDialog* offer = nullptr;
    std::vector<TournamentContinueState> answers;
    int subscription = -1;
};

TEST_F(TournamentDialogsTest, TheOfferRunsOutAsSkippedAfterFiveSecondsShowingSkipAfterOneAndAHalf) {
    OpenOffer();
    EXPECT_FALSE(SkipShown());
    EXPECT_FLOAT_EQ(offer->fillImage->fillAmount, 1);
    // Slow motion does not stretch the offer: it counts unscaled time.
    rt.SetTimeScale(0.2f);
    // At a scale of 0.2, scaled time would reach only 0.32 s after the 1.6 s run here, and skip
    // would still be hidden at the next check.
    rt.RunFor(1.4, 0.02);
    EXPECT_FALSE(SkipShown()) << "no skip before 1.5 s";
    rt.RunFor(0.2, 0.02);
    EXPECT_TRUE(SkipShown());
    // 1.6 s of 5 s used leaves 1 - 0.32 = 0.68. The tolerance of 0.02 is worth 0.1 s, or five
    // frames.
    EXPECT_NEAR(offer->fillImage->fillAmount, 1 - 1.6f / 5, 0.02f);
    // 1.4 + 0.2 + 3.2 makes 4.8 s, just short of the end; the next 0.4 s carries it to 5.2 s.
    rt.RunFor(3.2, 0.02);
    EXPECT_TRUE(answers.empty()) << "still counting at 4.8 s";
    rt.RunFor(0.4, 0.02);
    ASSERT_EQ(answers, std::vector<TournamentContinueState>{TournamentContinueState::Skip});
    rt.RunFor(2, 0.02);
    EXPECT_EQ(answers.size(), 1u) << "answered once";
}

TEST_F(TournamentDialogsTest, SkipAnswersAtOnceAndEachOpeningHidesItAgain) {
    OpenOffer();
    // Just past the 1.5 s at which skip appears; before that there is no button to tap.
    rt.RunFor(1.6, 0.02);
    Tap(offer, "Panel/skipButton");
    EXPECT_EQ(answers, std::vector<TournamentContinueState>{TournamentContinueState::Skip});
    Manager().CloseDialog(offer);
    rt.RunFor(0.4, 0.02);
    // Emptied so that the last check sees the second opening alone: its full run of 6 s must give
    // one more Skip.
    answers.clear();
    OpenOffer();
    EXPECT_FALSE(SkipShown());
    rt.RunFor(6, 0.02);
    EXPECT_EQ(answers, std::vector<TournamentContinueState>{TournamentContinueState::Skip}) << "one answer per opening";
}

TEST_F(TournamentDialogsTest, EachStateOfTheVideoRequestHoldsResumesOrEndsTheOffer) {
    using enum TYPEADS;
    // With a video already loaded, success alone keeps the countdown held. With none loaded,
    // waiting and a finished load hold it too, since the video is still to come; closing or
    // failing lets it run on. WatchedVideo is answered on success in both cases.
    struct Row {
        bool wasLoaded;
        TYPEADS state;
        bool watched;      // answers WatchedVideo
        bool stillHeld;    // the countdown stays held
        bool loadingShown; // the ads-loading dialog afterwards
    } rows[] = {
        {true, WATCH_SUCC, true, true, false},    {true, WAIT_LOADING, false, false, false},
        {true, LOAD_SUCC, false, false, false},   {true, WATCH_CLOSE, false, false, false},
        {true, LOAD_FAILED, false, false, false}, {false, WATCH_SUCC, true, true, false},
        {false, WAIT_LOADING, false, true, true}, {false, LOAD_SUCC, false, true, false},
        {false, WATCH_CLOSE, false, false, false}, {false, LOAD_FAILED, false, false, false},
    };
    AdsLoadingDialog* loading = AdsLoadingDialog::Instance();
    ASSERT_NE(loading, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.wasLoaded ? "loaded, " : "not loaded, ") + TypeAdsName(row.state));
        answers.clear();
        OpenOffer();
        offer->IsPause = true; // as the watch button leaves it while the video is asked for
        // The loading dialog starts in the opposite state to the one expected, so the check after
        // the call shows what OnVideoState did to it.
        if (!row.loadingShown) Open(loading);
        offer->OnVideoState(row.wasLoaded, row.state);
        rt.RunFor(0.4, 0.02);
        // The 0.4 s run is far below the 5 s countdown, so a resumed offer has not yet answered
        // Skip, and an answer found here comes from the video state.
        EXPECT_EQ(!answers.empty(), row.watched);
        if (row.watched) {
            EXPECT_EQ(answers.front(), TournamentContinueState::WatchedVideo);
        }
        EXPECT_EQ(offer->IsPause, row.stillHeld);
        EXPECT_EQ(Shown(loading), row.loadingShown);
        // Both dialogs are closed and given time to go, so that the next row opens a fresh offer.
        if (Shown(loading)) Manager().CloseDialog(loading);
        Manager().CloseDialog(offer);
        rt.RunFor(0.4, 0.02);
    }
}

TEST_F(TournamentDialogsTest, WithoutAnAdServiceTheWatchButtonLeavesTheOfferRunning) {
    // The premise of the test: with a service present, the watch button would take another path.
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    OpenOffer();
    Tap(offer, "Panel/watchVideoButton");
    EXPECT_FALSE(offer->IsPause);
    EXPECT_TRUE(answers.empty());
    rt.RunFor(5, 0.02);
    EXPECT_EQ(answers, std::vector<TournamentContinueState>{TournamentContinueState::Skip});
}

TEST_F(TournamentDialogsTest, LeavingATournamentMatchResetsTheTournamentAndGoesHome) {
    GameObject* services = GameObject::Find("Services");
    ASSERT_NE(services, nullptr);
    GameManager::Instance()->GameMode = GameMode::Tournament;
    TournamentController* bracket = TournamentController::Instance();
    // Hard, because the reset is expected to end on Easy; starting from Easy would hide a mode
    // that was never reset.
    bracket->SelectMode(TournamentMode::Hard);
    bracket->NewTournament();
    rt.scenes().LoadScene(GameSceneManager::GAMEPLAY_SCENE);
    rt.Tick(0.02);
    ResetTournamentDialog* reset = ResetTournamentDialog::Instance();
    ASSERT_NE(reset, nullptr);
    Open(reset);
    // Slowed on purpose, so that a time scale of 1 at the end can only come from leaving the
    // match.
    rt.SetTimeScale(0.3f);
    Tap(reset, "Panel/yesButton");
    rt.RunFor(0.4, 0.02);
    EXPECT_EQ(TournamentController::State(), TournamentState::None);
    EXPECT_EQ(TournamentController::Mode(), TournamentMode::Easy);
    EXPECT_TRUE(bracket->characters.empty());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(rt.scenes().activeSceneIndex(), GameSceneManager::HOME_SCENE);
}

} // namespace
} // namespace vf
