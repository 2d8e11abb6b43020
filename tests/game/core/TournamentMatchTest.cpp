// Tournament matches in the real fight scene: the bracket's arena and opponent, one continue offer
// per match started from the bracket, and the ending that takes the result back to the bracket.
#include <gtest/gtest.h>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/match/FightImpact.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "services/AdHelper.h"
#include "services/GameSceneManager.h"
#include "ui/dialogs/ResetTournamentDialog.h"
#include "ui/dialogs/TournamentContineDialog.h"

namespace vf {
namespace {

// At 0.02 seconds a step this is 3 seconds of play, run before a test touches anyone's health.
constexpr int kReadySteps = 150;

// Each test runs a whole simulated match and steps it by hand. Tests act through the health bars,
// dialog events and taps, then read the bracket, the saved flag and the active scene.
class TournamentMatchTest : public ::testing::Test {
protected:
    // Content is loaded once for the whole suite, through a runtime of its own that is gone before
    // any match is built.
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }

    // Called by the tests rather than from SetUp, since one needs another arena and one plays two
    // matches.
    void Start(int map = 4) {
        SimulatedMatchSettings settings;
        settings.mode = GameMode::Tournament;
        settings.level1 = 3;
        settings.weapon1 = 1;
        settings.map = map;
        settings.difficulty = TournamentMode::Normal;
        match = std::make_unique<SimulatedMatch>(settings, 7);
        ASSERT_TRUE(match->Ready());
        // As a match started from the bracket: its one continue is still to be offered.
        SaveGameData::TournamentSecondChanged().SetValue(false);
        // The handler captures the fixture, so it must be unsubscribed while the fixture still
        // lives. TearDown does so before dropping the match.
        subscription = GameBegin::MatchEnded().Subscribe([this](bool) { ++ended; });
        Step(kReadySteps);
    }
    // Safe to run twice: with no match left it does nothing. One test calls it by hand between two
    // matches, and the framework calls it again at the end.
    void TearDown() override {
        if (match) GameBegin::MatchEnded().Unsubscribe(subscription);
        match.reset();
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) match->Step();
    }
    void Lose() {
        // The left bar is the player's side; emptying it counts as the player's defeat.
        GameBegin::Instance->LeftHealthBar->GetComponentInChildren<barre>(true)->Hp = 0;
        // Waits out the knock-out beat, turned from seconds into steps. The cast rounds down, and
        // the 5 extra steps cover that and the handling of the result.
        Step(static_cast<int>(FightImpact::kKnockOutBeatSeconds / 0.02f) + 5);
    }
    static bool OfferShown() {
        TournamentContineDialog* offer = TournamentContineDialog::Instance();
        return offer && offer->gameObject()->activeInHierarchy();
    }
    static TournamentController* Bracket() { return TournamentController::Instance(); }
    int Scene() const { return match->runtime().scenes().activeSceneIndex(); }

    std::unique_ptr<SimulatedMatch> match;
    int subscription = -1;
    int ended = 0;
};

TEST_F(TournamentMatchTest, TheMatchIsFoughtOnTheBracketsArenaAgainstItsOpponent) {
    // Any arena but Start's default of 4 will do, so that the check cannot pass by way of the
    // default.
    Start(9);
    EXPECT_EQ(GameBegin::Instance->MapIndex(), 9);
    EXPECT_EQ(GameManager::Instance()->character2Picker, Bracket()->enemyCharacter()->picker);
}

TEST_F(TournamentMatchTest, AFirstLossOffersTheContinueAndAWatchedVideoReplaysTheMatchWhoseLossEndsIt) {
    Start();
    // The replay creates a new GameBegin, so its id is kept rather than a pointer to an object
    // that will be gone.
    const uint32_t first = GameBegin::Instance->InstanceId();
    Lose();
    EXPECT_TRUE(OfferShown());
    // The continue counts as used as soon as it is offered, which is what keeps the second loss
    // from offering it again.
    EXPECT_TRUE(SaveGameData::TournamentSecondChanged().Value());
    EXPECT_EQ(ended, 0) << "the match is not over while the offer stands";
    EXPECT_FALSE(Bracket()->JustFighting);

    // Stands in for the player's answer in the dialog, so no video has to run.
    TournamentContineDialog::OnContinueComplete().Raise(TournamentContinueState::WatchedVideo);
    Step(30);
    ASSERT_NE(GameBegin::Instance, nullptr);
    EXPECT_NE(GameBegin::Instance->InstanceId(), first) << "the same match again";
    EXPECT_EQ(GameBegin::Instance->MapIndex(), 4);
    EXPECT_FALSE(OfferShown());

    // The replay is a new match and needs the same lead-in before it can be lost.
    Step(kReadySteps);
    Lose();
    EXPECT_FALSE(OfferShown()) << "one continue per match";
    // With the continue used, the second loss ends the match directly. The count is 1 over both
    // losses, as the first never raised the event.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Bracket()->JustFighting);
    EXPECT_FALSE(Bracket()->IsWinAMatch);
    // Waits out the ending's own delay, and then 60 steps more for the change of scene.
    Step(static_cast<int>(GameBegin::Instance->delayEndGameTime / 0.02f) + 60);
    EXPECT_EQ(Scene(), GameSceneManager::TOURNAMENT_SCENE);
    // A single entry although two matches were lost: the first, replaced by the replay, leaves no
    // result behind.
    EXPECT_EQ(Bracket()->characters[0].matchResutls, std::vector<bool>{false}) << "recorded by the bracket screen";
}

TEST_F(TournamentMatchTest, SkippingTheOfferLosesTheMatchAndAWinNeverOffersIt) {
    Start();
    Lose();
    ASSERT_TRUE(OfferShown());
    TournamentContineDialog::OnContinueComplete().Raise(TournamentContinueState::Skip);
    Step(20); // its closing slide
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Bracket()->JustFighting);
    EXPECT_FALSE(Bracket()->IsWinAMatch);
    // Ends the first match by hand so the second starts with nothing of it left. Start also clears
    // the saved flag, so the check on it below speaks of the win alone.
    TearDown();

    Start();
    // The right bar is the opponent's, so this is a win: the flag must stay false, with the
    // continue neither offered nor used.
    GameBegin::Instance->RightHealthBar->GetComponentInChildren<barre>(true)->Hp = 0;
    Step(static_cast<int>(FightImpact::kKnockOutBeatSeconds / 0.02f) + 5);
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(SaveGameData::TournamentSecondChanged().Value());
    EXPECT_TRUE(Bracket()->JustFighting);
    EXPECT_TRUE(Bracket()->IsWinAMatch);
}

TEST_F(TournamentMatchTest, HomeFromThePauseMenuAsksFirstAndLeavingAbandonsTheTournament) {
    Start();
    // The assertions in here leave only the lambda, not the test, so a failed tap is reported and
    // the test carries on. The 20 steps give the tapped screen time to respond.
    auto tap = [this](GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(EventSystem::Of(match->runtime()).SimulateTap(target));
        Step(20);
    };
    tap(GameObject::Find("pauseButton"));
    tap(GameObject::Find("homeButton"));
    ResetTournamentDialog* reset = ResetTournamentDialog::Instance();
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->gameObject()->activeInHierarchy());
    EXPECT_EQ(Scene(), GameSceneManager::GAMEPLAY_SCENE);
    EXPECT_EQ(TournamentController::State(), TournamentState::Processing) << "only asked so far";
    Transform* yes = reset->transform()->Find("Panel/yesButton");
    ASSERT_NE(yes, nullptr);
    tap(yes->gameObject());
    Step(20);
    EXPECT_EQ(Scene(), GameSceneManager::HOME_SCENE);
    EXPECT_EQ(TournamentController::State(), TournamentState::None);
    EXPECT_TRUE(Bracket()->characters.empty());
    // Leaving from the pause menu must also restore the speed of time, or the home scene would not
    // run at its normal pace.
    EXPECT_EQ(match->runtime().timeScale(), 1);
}

TEST_F(TournamentMatchTest, EachTournamentFightSceneIsCounted) {
    // The counter is static and keeps its value from earlier tests, so only the difference is
    // checked: one for the first scene and one more for the replay.
    const int before = AdHelper::TournamentCount;
    Start();
    EXPECT_EQ(AdHelper::TournamentCount, before + 1);
    Lose();
    TournamentContineDialog::OnContinueComplete().Raise(TournamentContinueState::WatchedVideo);
    Step(30);
    EXPECT_EQ(AdHelper::TournamentCount, before + 2) << "the replay is a fight scene of its own";
}

} // namespace
} // namespace vf
