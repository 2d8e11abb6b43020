// The computer opponent: its weights by level, the twice-a-second decision with its inclusive
// bounds, and its aim at fighter 1's torso in a real match.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/control/PlayerDirection.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "progression/GameManager.h"
#include "progression/TournamentController.h"

namespace vf {
namespace {

// Expected weights of one level. The first five compete for each decision, while ability is a
// separate percentage that matters only when seeking.
struct Weights {
    int seek, random, shield, jump, nothing, ability;
};

// The weights after the first decision has adjusted them.
const std::map<int, Weights> kAdjusted = {
    {0, {5, 27, 1, 0, 36, 1}},  {1, {16, 24, 1, 2, 32, 1}},  {2, {27, 21, 1, 4, 28, 1}},
    {3, {38, 18, 1, 6, 24, 1}}, {4, {49, 15, 1, 8, 20, 31}}, {5, {60, 12, 1, 10, 16, 40}},
    {6, {71, 9, 1, 12, 12, 51}},
};

class ComputerDecision : public GameTest {
protected:
    // Makes a fresh arm for each call, so weights adjusted on one arm never carry over to the
    // next. Weights() fills the fields through its arguments and takes ability before doing
    // nothing, the reverse of the order in the struct above.
    PlayerDirection* Computer(int level) {
        GameObject* go = GameObject::Create("Bout");
        auto* arm = go->AddComponent<PlayerDirection>();
        go->SetActive(false); // decisions are called by hand here
        arm->Level = level;
        PlayerDirection::Weights(level, arm->R_Cherche, arm->R_Random, arm->R_Shield, arm->R_Jump, arm->R_Ability,
                                 arm->R_Rienfaire);
        return arm;
    }
};

TEST_F(ComputerDecision, WeightsFollowTheLevelFormulasAndTheFirstDecisionAdjustsThem) {
    for (const auto& [level, w] : kAdjusted) {
        PlayerDirection* arm = Computer(level);
        // These are the values before any decision. At level 3 they are 38, 12 and 24; the
        // decision below leaves seek at 38 but brings shield and ability down to 1. From level 4
        // ability keeps its formula value, 31 there.
        EXPECT_EQ(arm->R_Cherche, 11 * level + 5) << level;
        EXPECT_EQ(arm->R_Shield, 3 * level + 3) << level;
        EXPECT_EQ(arm->R_Ability, level * level + 15) << level;
        arm->lul();
        EXPECT_EQ(arm->R_Cherche, w.seek) << level;
        EXPECT_EQ(arm->R_Random, w.random) << level;
        EXPECT_EQ(arm->R_Shield, w.shield) << level;
        EXPECT_EQ(arm->R_Jump, w.jump) << level;
        EXPECT_EQ(arm->R_Rienfaire, w.nothing) << level;
        EXPECT_EQ(arm->R_Ability, w.ability) << level;
    }
    // From level 7 on nothing is adjusted.
    PlayerDirection* arm = Computer(7);
    // 3 * 7 + 3 = 24 and 7 * 7 + 15 = 64, so both weights still equal their formulas after a
    // decision.
    arm->lul();
    EXPECT_EQ(arm->R_Shield, 24);
    EXPECT_EQ(arm->R_Ability, 64);
}

TEST_F(ComputerDecision, ChoicesFollowTheInclusiveCumulativeWeights) {
    constexpr int kDraws = 40000;
    for (int level : {1, 3, 6}) {
        const Weights& w = kAdjusted.at(level);
        PlayerDirection* arm = Computer(level);
        int seek = 0, random = 0, shield = 0, jump = 0, nothing = 0, dropped = 0;
        for (int i = 0; i < kDraws; ++i) {
            // A marker the random choice overwrites and doing nothing keeps.
            arm->Devx = arm->Devy = 5;
            arm->lul();
            // The choice is not reported, so it is worked out from the deviation it leaves. Shield
            // and jump show in Devy alone and are tested first, before the test on the marker in
            // Devx.
            if (arm->Devy == -30) {
                ++shield;
                EXPECT_EQ(arm->PauseCherche, 1);
            } else if (arm->Devy == 30) {
                ++jump;
            } else if (arm->Devx == 0 && arm->Devy == 0) {
                ++seek;
                EXPECT_EQ(arm->PauseCherche, 1);
                dropped += arm->ability == 0;
            } else if (arm->Devx == 5) {
                ++nothing;
                EXPECT_EQ(arm->PauseCherche, 0);
            } else {
                ++random;
                EXPECT_LE(std::fabs(arm->Devx), 1);
                EXPECT_LE(std::fabs(arm->Devy), 1);
                EXPECT_EQ(arm->PauseCherche, 0);
            }
            const bool sought = arm->Devx == 0 && arm->Devy == 0;
            // The same arm makes all the draws, so this also shows that a step dropped while
            // seeking does not leave ability at 0 for a later choice of another kind.
            if (!sought) {
                EXPECT_EQ(arm->ability, 1);
            }
        }
        // Ability is left out because it does not compete with the choices. At level 1 the total
        // is 16 + 24 + 1 + 2 + 32 = 75, so seeking is expected in 17 / 75 = 0.227 of the draws and
        // doing nothing in 31 / 75 = 0.413.
        const double total = w.seek + w.random + w.shield + w.jump + w.nothing;
        auto share = [](int n) { return static_cast<double>(n) / kDraws; };
        // Seek takes one value more than its weight, doing nothing one less.
        EXPECT_NEAR(share(seek), (w.seek + 1) / total, 0.01) << level;
        EXPECT_NEAR(share(random), w.random / total, 0.01) << level;
        EXPECT_NEAR(share(shield), w.shield / total, 0.005) << level;
        EXPECT_NEAR(share(jump), w.jump / total, 0.005) << level;
        EXPECT_NEAR(share(nothing), (w.nothing - 1) / total, 0.01) << level;
        // Only seeking drops a step of steering, with chance (R_Ability + 1) / 100.
        EXPECT_NEAR(static_cast<double>(dropped) / seek, (w.ability + 1) / 100.0, 0.015) << level;
    }
}

TEST_F(ComputerDecision, LevelOneStandsStillFarMoreOftenThanLevelSix) {
    auto stillShare = [this](int level) {
        PlayerDirection* arm = Computer(level);
        int still = 0;
        for (int i = 0; i < 20000; ++i) {
            arm->lul();
            // PauseCherche is 0 after a random move or doing nothing, so both count as standing
            // still here.
            still += arm->PauseCherche == 0;
        }
        return still / 20000.0;
    };
    // Random plus doing nothing, which takes one value less than its weight: (24 + 31) / 75 =
    // 0.733 at level 1 and (9 + 11) / 105 = 0.190 at level 6.
    EXPECT_NEAR(stillShare(1), 0.73, 0.015);
    EXPECT_NEAR(stillShare(6), 0.19, 0.015);
}

TEST_F(ComputerDecision, ATournamentOpponentPlaysAtItsBracketLevelAndAtOneWithoutOne) {
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<GameManager>()->GameMode = GameMode::Tournament;
    auto* bracket = services->AddComponent<TournamentController>();
    // The level is settled in Start(), called by hand since no tick runs here, so each check needs
    // a new opponent to see the current bracket.
    auto levelOfNewOpponent = [] {
        auto* arm = GameObject::Create("Opponent")->AddComponent<PlayerDirection>();
        arm->PlayerOneOrTwo = true;
        arm->Start();
        return arm->Level;
    };
    EXPECT_EQ(levelOfNewOpponent(), 1) << "no bracket yet";
    bracket->SelectMode(TournamentMode::Hard);
    bracket->NewTournament();
    EXPECT_EQ(levelOfNewOpponent(), 2);
    bracket->characters[1].AiLevel = 5;
    EXPECT_EQ(levelOfNewOpponent(), 5) << "the level of the fighter in the opponent's slot";
}

TEST_F(ComputerDecision, ASurvivalEnemyPausesZeroToThreeStepsOrWobbles) {
    PlayerDirection* enemy = Computer(1);
    // This flag switches lul() to another rule: PowerWeapon takes 0 to 3 equally often, and the
    // deviation is zero when it is 2 and within 0.7 on each axis otherwise.
    enemy->IsHuman = false;
    std::map<int, int> pauses;
    for (int i = 0; i < 4000; ++i) {
        enemy->lul();
        ++pauses[enemy->PowerWeapon];
        if (enemy->PowerWeapon == 2) {
            EXPECT_EQ(enemy->Devx, 0);
            EXPECT_EQ(enemy->Devy, 0);
        } else {
            EXPECT_LE(std::fabs(enemy->Devx), 0.7f);
            EXPECT_LE(std::fabs(enemy->Devy), 0.7f);
        }
    }
    // The loop below visits only the values that occurred, so a missing one would go unnoticed
    // without this count.
    ASSERT_EQ(pauses.size(), 4u);
    for (const auto& [steps, count] : pauses) {
        EXPECT_GE(steps, 0);
        EXPECT_LE(steps, 3);
        EXPECT_NEAR(count / 4000.0, 0.25, 0.03) << steps;
    }
}

// In a real match the computer's steering is the unit vector to fighter 1's upper torso plus its
// deviation, normalised.
TEST(ComputerAim, SteersAtFighterOnesTorso) {
    {
        // The block ends this runtime before the match is constructed.
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }
    SimulatedMatchSettings settings;
    settings.map = 0;
    SimulatedMatch match(settings, 3);
    ASSERT_TRUE(match.Ready());
    for (int i = 0; i < 150; ++i) match.Step();
    GameBegin* controller = GameBegin::Instance;
    PlayerDirection* arm = controller->Character2->playerDirection;
    ASSERT_TRUE(arm->AI);
    Transform* torso = controller->Character1->Corps1->transform();
    int compared = 0;
    for (int i = 0; i < 200; ++i) {
        // Positions, deviation and ability are all read before the step, since the step moves the
        // bodies and may change the arm's fields.
        const Vector2 to = (torso->position().xy() - arm->transform()->position().xy()).Normalized();
        const Vector2 dev{arm->Devx, arm->Devy};
        // Both counters must be below 1 for the step to be compared. With PowerWeapon at 2, 2 - 1
        // = 1 and the step is skipped.
        const bool aiming = arm->PowerWeapon - 1 < 0 && arm->Charge - 1 < 0;
        const float ability = arm->ability;
        match.Step();
        if (!aiming || match.ended()) continue;
        // With ability 0 the expected steering is zero, which is how a dropped step shows. A
        // jump's deviation of 30 outweighs the unit vector: (1, 0) + (0, 30) becomes about (0.03,
        // 1.0).
        Vector2 expected = (to + dev).Normalized() * ability;
        EXPECT_NEAR(arm->direction.x, expected.x, 1e-4f) << "step " << i;
        // Upward steering is also gated by being on the ground.
        if (expected.y <= 0) {
            EXPECT_NEAR(arm->direction.y, expected.y, 1e-4f) << "step " << i;
        }
        ++compared;
    }
    // Skipped steps check nothing, so this makes sure that more than half of the 200 were really
    // compared.
    EXPECT_GT(compared, 100);
}

} // namespace
} // namespace vf
