// A Survival stickman opponent's body part: a weapon's hit stuns the torso pieces it names and,
// faster than the impact power, knocks the opponent out once (scoring once, nothing for a beaten
// player) and removes it 100 steps later; touching the player hurts while it is controlled; four
// quick touches make the part pass through fighters until its counter runs down.
#include <gtest/gtest.h>

#include "core/control/PlayerDirection.h"
#include "core/hits/Tags.h"
#include "core/match/barre.h"
#include "core/rig/Equilibre.h"
#include "core/rig/FighterPrefab.h"
#include "core/survival/skinad.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"

namespace vf {
namespace {

class SurvivalStickman : public GameTest {
protected:
    void SetUp() override {
        bar = GameObject::Create("Fill")->AddComponent<barre>();
        bar->SurvivalModeOff = false;
        player = GameObject::Create("Perso");
        torso1 = GameObject::Create("Corps1", player->transform());
        torso2 = GameObject::Create("Corps2", player->transform());
        balance1 = torso1->AddComponent<Equilibre>();
        balance2 = torso2->AddComponent<Equilibre>();
        limb = GameObject::Create("Cuisse1", player->transform());
        limb->SetLayer(FighterPrefab::kSideLayer1);
        teleport = GameObject::Create("Slice Teleportation", player->transform());
        teleport->SetLayer(FighterPrefab::kSideLayer1);
        weapon = GameObject::Create("blade");
        weapon->SetTag(Tags::arme);

        opponent = GameObject::Create("Stickman 0");
        opponent->SetActive(false);
        steering = GameObject::Create("main2", opponent->transform())->AddComponent<PlayerDirection>();
        steering->IsHuman = true;
        steering->AiMaster = true;
        GameObject* partObject = GameObject::Create("Tete", opponent->transform());
        partObject->SetLayer(FighterPrefab::kSideLayer2);
        partObject->transform()->SetLocalPosition({0, 2.5f, 0});
        part = partObject->AddComponent<skinad>();
        part->AiPart = true;
        part->AIParent = opponent;
        part->AIAllBody = opponent;
        part->FollowPlayer1 = steering;
        part->BoutAi = steering->gameObject();
        part->JoueurVIe = bar;
        opponent->SetActive(true);
        part->Start(); // keeps its starting layer; with no match it names no torso pieces
        // The torso pieces whose balance the hits upset, as Start takes them from the match.
        part->Corps1 = torso1;
        part->Corps2 = torso2;
    }
    void Touch(GameObject* other, float speed = 0) {
        Collision2D contact;
        contact.gameObject = other;
        contact.relativeVelocity = {speed, 0};
        part->OnCollisionEnter2D(contact);
    }

    barre* bar = nullptr;
    GameObject *player = nullptr, *torso1 = nullptr, *torso2 = nullptr, *limb = nullptr, *teleport = nullptr;
    GameObject *weapon = nullptr, *opponent = nullptr;
    Equilibre *balance1 = nullptr, *balance2 = nullptr;
    PlayerDirection* steering = nullptr;
    skinad* part = nullptr;
};

TEST_F(SurvivalStickman, WeaponHitsStunAndKnockOutOnceAboveTheImpactPower) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        float hpBefore;
        float stun, score;
        bool knockedOut;
    };
    for (const Case& row : {
             Case{"below the power: stun only", {4}, 1, 112, 0, false},
             Case{"exactly the power: stun only", {10}, 1, 130, 0, false},
             Case{"above the power: knocked out", {12}, 1, 136, 1, true},
             Case{"a second hit scores nothing more", {12, 20}, 1, 136 + 160, 1, true},
             Case{"a beaten player scores nothing", {12}, 0, 136, 0, true},
         }) {
        SCOPED_TRACE(row.name);
        opponent->SetActive(false);
        opponent->SetActive(true);
        balance1->stun = balance2->stun = 0;
        bar->TimeRecord = 0;
        bar->Hp = row.hpBefore;
        for (float v : row.hits) Touch(weapon, v);
        EXPECT_FLOAT_EQ(balance1->stun, row.stun);
        EXPECT_FLOAT_EQ(balance2->stun, row.stun);
        EXPECT_FLOAT_EQ(bar->TimeRecord, row.score);
        EXPECT_EQ(!part->Controlled(), row.knockedOut);
        EXPECT_EQ(part->Desactive, row.knockedOut ? skinad::kRemoveAfterSteps : -5);
    }
}

TEST_F(SurvivalStickman, AKnockedOutOpponentIsRemovedAfterAHundredStepsAndResetForReuse) {
    part->transform()->SetLocalPosition({3, 7, 0});
    Touch(weapon, 30);
    for (int step = 1; step < skinad::kRemoveAfterSteps; ++step) {
        part->FixedUpdate();
        ASSERT_TRUE(opponent->activeSelf()) << "step " << step;
    }
    part->FixedUpdate();
    EXPECT_FALSE(opponent->activeSelf());
    EXPECT_EQ(part->Desactive, -5);
    EXPECT_TRUE(steering->enabled());
    EXPECT_FLOAT_EQ(part->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(part->transform()->localPosition().y, 2.5f);
}

TEST_F(SurvivalStickman, TouchingThePlayerHurtsOnlyWhileControlled) {
    Touch(limb);
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kContactDamage);
    Touch(teleport);
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kContactDamage);
    Touch(weapon, 30);
    Touch(limb);
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kContactDamage);
}

TEST_F(SurvivalStickman, FourQuickTouchesPassThroughFightersUntilTheCounterRunsDown) {
    for (int i = 0; i < 3; ++i) Touch(limb);
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kSideLayer2);
    Touch(limb);
    EXPECT_EQ(part->invincib, 80);
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kPassThroughLayer);
    for (int step = 1; step < 80; ++step) part->FixedUpdate();
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kPassThroughLayer);
    part->FixedUpdate();
    EXPECT_EQ(part->gameObject()->layer(), FighterPrefab::kSideLayer2);
}

} // namespace
} // namespace vf
