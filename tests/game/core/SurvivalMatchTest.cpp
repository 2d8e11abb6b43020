// Survival in a whole headless fight scene, as the simulator plays it: the ready beat, the camera,
// the course and its opponents, the health bar that keeps the score, the continue and the end.
#include <gtest/gtest.h>

#include <string>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/camera/cameraDualJoystick.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "core/rig/FighterPrefab.h"
#include "core/survival/Ai_HP.h"
#include "core/survival/SurvivalMap.h"
#include "core/survival/skinad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "progression/HighScore.h"
#include "progression/SaveGameData.h"
#include "ui/dialogs/SurvivalEndDialog.h"
#include "ui/dialogs/TournamentContineDialog.h"

namespace vf {
namespace {

constexpr int kReadySteps = 150; // the ready beat is over and the fighters are free

class SurvivalMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }

    void Start(GameMode mode, bool twoPlayers = false) {
        SimulatedMatchSettings settings;
        settings.mode = mode;
        settings.level1 = 3;
        settings.weapon1 = 1;
        settings.weapon2 = 2;
        settings.map = 0;
        settings.twoPlayers = twoPlayers;
        match = std::make_unique<SimulatedMatch>(settings, 7);
        ASSERT_TRUE(match->Ready());
        controller = GameBegin::Instance;
    }
    void TearDown() override { match.reset(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) match->Step();
    }

    void Beat();
    static bool OfferShown() {
        TournamentContineDialog* offer = TournamentContineDialog::Instance();
        return offer && offer->gameObject()->activeInHierarchy();
    }

    std::unique_ptr<SimulatedMatch> match;
    GameBegin* controller = nullptr;
};

// The beat runs unseen and silent in Survival; its clock must still run, or the fighters stay
// pinned and the weapons paused for ever.
TEST_F(SurvivalMatch, TheReadyBeatReleasesTheFightersInEveryMode) {
    struct Case {
        const char* name;
        GameMode mode;
        bool twoPlayers;
    };
    for (const Case& row : {Case{"single", GameMode::Single, false}, Case{"survival", GameMode::Survival, false},
                            Case{"survival, two players", GameMode::Survival, true}}) {
        SCOPED_TRACE(row.name);
        Start(row.mode, row.twoPlayers);
        Step(10);
        EXPECT_EQ(controller->Character1->rib->constraints(), RigidbodyConstraints2D::FreezeAll);
        Step(kReadySteps);
        EXPECT_EQ(controller->Character1->rib->constraints(), RigidbodyConstraints2D::None);
        EXPECT_FALSE(controller->fightingAnimation->activeSelf());
        match.reset();
    }
}

TEST_F(SurvivalMatch, TheLoneRunnerKeepsTheWideViewAndTwoPlayersWidenIt) {
    Start(GameMode::Survival);
    Step(kReadySteps + 50);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float lone = cam->GetComponent<cameraDualJoystick>()->cameraSurvialSize;
    EXPECT_FLOAT_EQ(cam->orthographicSize, lone);
    match.reset();

    Start(GameMode::Survival, true);
    Step(kReadySteps + 50);
    cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_GE(cam->orthographicSize, cam->GetComponent<cameraDualJoystick>()->TwoPlayerFocusValue);
}

// Empties the survival bar (as opponents' touches do) and lets the bar end the run's life.
void SurvivalMatch::Beat() {
    SurvivalMap::Instance->Bar()->Hp = 0;
    Step(2);
}

TEST_F(SurvivalMatch, TheContinueIsOfferedOncePerRun) {
    struct Case {
        const char* name;
        bool watch;
    };
    for (const Case& row : {Case{"watched", true}, Case{"declined", false}}) {
        SCOPED_TRACE(row.name);
        Start(GameMode::Survival);
        int offers = 0, ends = 0;
        const int offered = GameBegin::SurvivalContinueOffered().Subscribe([&] { ++offers; });
        const int ended = GameBegin::SurvivalRunEnded().Subscribe([&](int) { ++ends; });
        Step(kReadySteps);
        Beat();
        EXPECT_EQ(offers, 1);
        EXPECT_TRUE(controller->STOP);
        ASSERT_TRUE(OfferShown());
        TournamentContineDialog* offer = TournamentContineDialog::Instance();
        if (row.watch) {
            // No ad network here: asking for the video shows nothing and keeps the offer open.
            offer->OnWatchVideoButtonClicked();
            EXPECT_TRUE(OfferShown());
            EXPECT_EQ(ends, 0);
            offer->OnVideoState(true, TYPEADS::WATCH_SUCC); // as the video watched to its end reports
        } else {
            offer->OnSkipButtonClicked();
        }
        Step(20); // its closing slide
        EXPECT_FALSE(OfferShown());
        if (row.watch) {
            EXPECT_FALSE(controller->STOP);
            EXPECT_FLOAT_EQ(SurvivalMap::Instance->Bar()->Hp, 1);
            EXPECT_EQ(ends, 0);
            Step(50);
            Beat(); // the second defeat of the run ends it at once
        }
        EXPECT_EQ(offers, 1);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(OfferShown());
        GameBegin::SurvivalContinueOffered().Unsubscribe(offered);
        GameBegin::SurvivalRunEnded().Unsubscribe(ended);
        match.reset();
    }
}

// The offer runs out on its own: the run ends as if the player had declined.
TEST_F(SurvivalMatch, AnOfferLeftToRunOutEndsTheRun) {
    Start(GameMode::Survival);
    int ends = 0;
    const int ended = GameBegin::SurvivalRunEnded().Subscribe([&](int) { ++ends; });
    Step(kReadySteps);
    Beat();
    ASSERT_TRUE(OfferShown());
    TournamentContineDialog* offer = TournamentContineDialog::Instance();
    Step(static_cast<int>((offer->TimeToClose + 1) / 0.02f));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(controller->STOP);
    GameBegin::SurvivalRunEnded().Unsubscribe(ended);
}

// An answer that comes when no continue is on offer (late, or a second one) is ignored: it must
// neither rescue an ended run nor end a rescued one.
TEST_F(SurvivalMatch, OnlyTheFirstAnswerToAnOfferCounts) {
    struct Case {
        const char* name;
        TournamentContinueState first, second;
        bool stopped; // after both answers
    };
    for (const Case& row : {Case{"a video after a skip", TournamentContinueState::Skip,
                                 TournamentContinueState::WatchedVideo, true},
                            Case{"a skip after a video", TournamentContinueState::WatchedVideo,
                                 TournamentContinueState::Skip, false}}) {
        SCOPED_TRACE(row.name);
        Start(GameMode::Survival);
        int ends = 0;
        const int ended = GameBegin::SurvivalRunEnded().Subscribe([&](int) { ++ends; });
        Step(kReadySteps);
        Beat();
        TournamentContineDialog::OnContinueComplete().Raise(row.first);
        TournamentContineDialog::OnContinueComplete().Raise(row.second);
        EXPECT_EQ(controller->STOP, row.stopped);
        EXPECT_EQ(ends, row.stopped ? 1 : 0);
        GameBegin::SurvivalRunEnded().Unsubscribe(ended);
        match.reset();
    }
}

TEST_F(SurvivalMatch, TheEndKeepsTheBestScoreAndTheResultsShowIt) {
    struct Case {
        int savedBest, score, best;
    };
    for (const Case& row : {Case{10, 3, 10}, Case{4, 12, 12}, Case{0, 0, 0}}) {
        SCOPED_TRACE("saved " + std::to_string(row.savedBest) + ", scored " + std::to_string(row.score));
        Start(GameMode::Survival);
        SaveGameData::BestSurvivalScore().SetValue(row.savedBest);
        SaveGameData::TournamentSecondChanged().SetValue(true); // the continue already used
        Step(kReadySteps);
        SurvivalMap::Instance->Bar()->TimeRecord = static_cast<float>(row.score);
        Beat();
        Step(static_cast<int>(controller->delayEndGameTime / 0.02f) + 5);
        EXPECT_EQ(SaveGameData::BestSurvivalScore().Value(), row.best);
        EXPECT_EQ(HighScore::Best(), row.best);
        SurvivalEndDialog* results = SurvivalEndDialog::Instance();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->bestText->text, std::to_string(row.best));
        EXPECT_EQ(results->scoreText->text, std::to_string(row.score));
        EXPECT_EQ(results->rewardText->text, std::to_string(row.score * 10));
        EXPECT_FALSE(SaveGameData::TournamentSecondChanged().Value());
        match.reset();
    }
}

// The reward is paid exactly once: by the five coins, or at once for the coins still in flight
// when the player leaves; leaving again or the coins landing later adds nothing.
TEST_F(SurvivalMatch, TheRewardIsPaidOnceWhateverTheMomentThePlayerLeaves) {
    struct Case {
        const char* name;
        int waitSteps; // after the dialog is in view
    };
    for (const Case& row : {Case{"after every coin landed", 150}, Case{"with coins in flight", 50},
                            Case{"before the first coin", 5}}) {
        SCOPED_TRACE(row.name);
        Start(GameMode::Survival);
        SaveGameData::Coin().SetValue(100);
        SurvivalEndDialog* results = SurvivalEndDialog::Instance();
        ASSERT_NE(results, nullptr);
        results->SetInformation(3, 4);
        results->gameObject()->SetActive(true);
        results->OnDialogOpenComplete();
        Step(row.waitSteps);
        results->OnReplayButtonClicked();
        EXPECT_EQ(SaveGameData::Coin().Value(), 140);
        Step(150);
        EXPECT_EQ(SaveGameData::Coin().Value(), 140);
        EXPECT_EQ(results->SaveCoin, 0);
        match.reset();
    }
}

TEST_F(SurvivalMatch, TheCourseIsBuiltAndASecondPlayerIsOnTheFirstSide) {
    Start(GameMode::Survival, true);
    Step(kReadySteps);
    ASSERT_NE(SurvivalMap::Instance, nullptr);
    EXPECT_FALSE(controller->MapBoundaires->activeSelf());
    EXPECT_TRUE(controller->Character2->gameObject()->activeSelf());
    for (Transform* t : controller->Character2->gameObject()->GetComponentsInChildren<Transform>(true)) {
        const int layer = t->gameObject()->layer();
        EXPECT_NE(layer, FighterPrefab::kSideLayer2) << t->gameObject()->name();
        EXPECT_NE(layer, FighterPrefab::kSecondLayer2) << t->gameObject()->name();
    }
    // The opponents were let go once the course existed.
    for (Ai_HP* opponent : SurvivalMap::Instance->gameObject()->GetComponentsInChildren<Ai_HP>(true))
        EXPECT_EQ(opponent->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints2D::None);
    match.reset();

    Start(GameMode::Survival);
    Step(10);
    EXPECT_FALSE(controller->Character2->gameObject()->activeSelf());
}

// A stickman's blows shove with the blast its parts share; pushing its own side would throw the
// stickman about instead of the player.
TEST_F(SurvivalMatch, EveryStickmanPartCarriesAHiddenBlastThatPushesOnlyThePlayer) {
    Start(GameMode::Survival);
    Step(10);
    ASSERT_NE(SurvivalMap::Instance, nullptr);
    const std::vector<skinad*> parts = SurvivalMap::Instance->gameObject()->GetComponentsInChildren<skinad>(true);
    ASSERT_FALSE(parts.empty());
    const uint32_t playerLayers = (1u << FighterPrefab::kSideLayer1) | (1u << FighterPrefab::kSecondLayer1);
    for (skinad* part : parts) {
        SCOPED_TRACE(part->gameObject()->name());
        ASSERT_TRUE(part->KnockBackBlast);
        Transform* push = part->KnockBackBlast->transform()->Find("KnockBack");
        ASSERT_NE(push, nullptr);
        auto* effector = push->gameObject()->GetComponent<PointEffector2D>();
        ASSERT_NE(effector, nullptr);
        EXPECT_EQ(effector->colliderMask, playerLayers);
        EXPECT_FALSE(part->KnockBackBlast->activeSelf()); // shown only by a blow
        EXPECT_EQ(part->KnockBackBlast, parts.front()->KnockBackBlast);
    }
}

} // namespace
} // namespace vf
