/*
 * Checks the session object that holds the chosen mode, levels and coin amounts: how it derives
 * the number of players, that one instance survives scene changes with its state, and how it adds
 * up play time.
 */
#include <gtest/gtest.h>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "progression/GameManager.h"

namespace vf {
namespace {

class SessionTest : public GameTest {};

TEST_F(SessionTest, OnePlayerFollowsModeAndTwoPlayerSurvival) {
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    struct Case {
        GameMode mode;
        bool twoPlayerSurvival;
        bool onePlayer;
    };
    // Survival appears with both flag values because there the flag decides: off gives one player,
    // on gives two. Tournament stays one-player even with the flag on.
    for (Case c : {Case{GameMode::Single, false, true}, Case{GameMode::Versus, false, false},
                   Case{GameMode::Tournament, true, true}, Case{GameMode::Survival, false, true},
                   Case{GameMode::Survival, true, false}}) {
        gm->GameMode = c.mode;
        gm->TwoPlayerSurvival = c.twoPlayerSurvival;
        EXPECT_EQ(gm->OnePlayer(), c.onePlayer) << GameModeName(c.mode) << " two-player " << c.twoPlayerSurvival;
    }
    gm->GameMode = GameMode::Single;
    gm->SetSurvival(true);
    EXPECT_FALSE(gm->Survival()) << "only the mode decides Survival";
}

TEST_F(SessionTest, SecondManagerInALaterSceneIsDestroyedAndTheFirstStays) {
    rt.scenes().RegisterScene(0, "a", [] { GameObject::Create("GameManager")->AddComponent<GameManager>(); });
    rt.scenes().RegisterScene(1, "b", [] { GameObject::Create("GameManager copy")->AddComponent<GameManager>(); });
    rt.scenes().LoadScene(0);
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    // A value other than the starting 0 shows that the first manager kept its state.
    first->AiLevel = 4;
    rt.scenes().LoadScene(1);
    // The checks follow one full frame, so the copy need not vanish during the load itself.
    rt.Tick(0.02);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(GameManager::Instance()->AiLevel, 4);
    EXPECT_EQ(GameObject::Find("GameManager copy"), nullptr);
}

TEST_F(SessionTest, PlayTimeCountsScaledFrameTimeOnly) {
    // The total is static and outlives a single manager, so it starts from zero here.
    GameManager::InGameTime = 0;
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    rt.RunFor(1.0, 0.02);
    rt.SetTimeScale(0);
    rt.RunFor(1.0, 0.02);
    // The second run at scale 0 adds nothing, so the sum is 1.0 and not 2.0; the tolerance absorbs
    // rounding over many frames.
    EXPECT_NEAR(GameManager::InGameTime, 1.0, 1e-4);
}

TEST_F(SessionTest, StartsWithTheDocumentedChoices) {
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(gm->GameMode, GameMode::Single);
    EXPECT_EQ(gm->MapUIIndex, 21);
    EXPECT_EQ(gm->AiLevel, 0);
    EXPECT_EQ(gm->WinMatchCoin, 100);
    EXPECT_EQ(gm->priceFlyCoin, 10);
    EXPECT_EQ(gm->tournamentFlycoinPrice, 50);
    EXPECT_EQ(gm->WinSurvivalCoinPerKill, 10);
    EXPECT_EQ(gm->character1Picker, (CharacterPicker{0, 0, 0}));
}

} // namespace
} // namespace vf
