// A Survival opponent's life: a weapon's touch knocks it out and scores once, the player's body
// is hurt once by it, a knock-out after the player is beaten scores nothing, it is removed four
// turns after either, and it comes back faster each time up to its top speed.
#include <gtest/gtest.h>

#include "core/control/PlayerDirection.h"
#include "core/hits/Tags.h"
#include "core/match/barre.h"
#include "core/rig/FighterPrefab.h"
#include "core/survival/Ai_HP.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

// Each test drives one opponent through direct calls to its callbacks. No physics step runs, so
// what a test sees follows from its own calls alone.
class SurvivalOpponent : public GameTest {
protected:
    void SetUp() override {
        bar = GameObject::Create("Fill")->AddComponent<barre>();
        // The flag is a negation: false means survival rules apply to this bar, so the bar can
        // collect the score the tests read.
        bar->SurvivalModeOff = false;
        GameObject* go = GameObject::Create("Opponent");
        // Held inactive until the links below are filled in, so that the first enabling happens at
        // the final SetActive(true) with steering, eyes and bar already set. That enabling also
        // raises the speed from 4 to 4.5, which the last test counts on.
        go->SetActive(false);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        steering = go->AddComponent<PlayerDirection>();
        steering->IsHuman = false;
        steering->AiMaster = true;
        steering->rb = body;
        steering->speed = 4;
        life = go->AddComponent<Ai_HP>();
        life->MouvementAi = steering;
        life->yeuxNormal = GameObject::Create("yeuxNormal", go->transform());
        life->yeuxMort = GameObject::Create("yeuxMort", go->transform());
        life->JoueurVIe = bar;
        go->SetActive(true);
        weapon = GameObject::Create("blade");
        weapon->SetTag(Tags::arme);
        weapon->SetLayer(FighterPrefab::kSecondLayer1);
        limb = GameObject::Create("arm");
        limb->SetLayer(FighterPrefab::kSideLayer1);
    }
    void Touch(GameObject* other) {
        // Only the other object is filled in, so the outcome of a touch rests on that object and
        // on the opponent's present state, not on speed or contact points.
        Collision2D contact;
        contact.gameObject = other;
        life->OnCollisionEnter2D(contact);
    }

    barre* bar = nullptr;
    PlayerDirection* steering = nullptr;
    Ai_HP* life = nullptr;
    GameObject* weapon = nullptr;
    GameObject* limb = nullptr;
};

TEST_F(SurvivalOpponent, TouchesScoreOrHurtOnceAndKnockTheOpponentOut) {
    struct Case {
        const char* name;
        std::vector<int> touches; // 0 weapon, 1 the player's body
        float hpBefore;
        float score, hp;
    };
    // The first touch decides the outcome and later ones are ignored. With {1, 0} the body costs
    // kContactDamage, and the weapon that follows finds HasTouch set and scores nothing. With Hp
    // already 0 a weapon still knocks the opponent out but leaves TimeRecord at 0.
    for (const Case& row : {
             Case{"a weapon scores", {0}, 1, 1, 1},
             Case{"a second weapon touch scores nothing more", {0, 0}, 1, 1, 1},
             Case{"the body after a knock-out is not hurt", {0, 1}, 1, 1, 1},
             Case{"the body is hurt once", {1, 1}, 1, 0, 1 - Ai_HP::kContactDamage},
             Case{"a weapon after hurting scores nothing", {1, 0}, 1, 0, 1 - Ai_HP::kContactDamage},
             Case{"a knock-out of a beaten player scores nothing", {0}, 0, 0, 0},
         }) {
        SCOPED_TRACE(row.name);
        // Switching off and on clears the previous row's touch. Without it, HasTouch would still
        // be set and no later row could score or hurt.
        life->gameObject()->SetActive(false);
        life->gameObject()->SetActive(true);
        bar->TimeRecord = 0;
        bar->Hp = row.hpBefore;
        for (int touch : row.touches) Touch(touch == 0 ? weapon : limb);
        EXPECT_FLOAT_EQ(bar->TimeRecord, row.score);
        EXPECT_FLOAT_EQ(bar->Hp, row.hp);
        // These four hold in every row, because hurting the player ends the opponent's turn just
        // as a knock-out does: steering stops and the eyes are swapped.
        EXPECT_TRUE(life->HasTouch);
        EXPECT_FALSE(steering->enabled());
        EXPECT_TRUE(life->yeuxMort->activeSelf());
        EXPECT_FALSE(life->yeuxNormal->activeSelf());
    }
}

TEST_F(SurvivalOpponent, AKnockedOutOpponentIsRemovedAfterFourTurns) {
    Touch(weapon);
    // One turn is fixeJoueur followed by FixedUpdate. Three turns must leave the opponent active;
    // the fourth, run after the loop, removes it.
    for (int turn = 1; turn <= 3; ++turn) {
        life->fixeJoueur();
        life->FixedUpdate();
        EXPECT_TRUE(life->gameObject()->activeSelf()) << "turn " << turn;
    }
    life->fixeJoueur();
    life->FixedUpdate();
    EXPECT_FALSE(life->gameObject()->activeSelf());
    // Removal also puts the count back to 3 and clears the touch, so the same object can be used
    // again.
    EXPECT_EQ(life->time, 3);
    EXPECT_FALSE(life->HasTouch);
}

TEST_F(SurvivalOpponent, EachReturnIsFasterUpToTheTopSpeed) {
    // Built at 4, enabled once: 4.5.
    EXPECT_FLOAT_EQ(steering->speed, 4.5f);
    // Each return adds 0.5 to the speed: 5.0 on the first, 7.5 on the sixth. The two further
    // returns stay at 7.5, which shows the limit holds and is not passed once.
    for (float expected : {5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.5f, 7.5f, 7.5f}) {
        life->gameObject()->SetActive(false);
        life->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(steering->speed, expected);
        EXPECT_TRUE(steering->enabled());
        EXPECT_FALSE(life->HasTouch);
        EXPECT_TRUE(life->yeuxNormal->activeSelf());
    }
}

} // namespace
} // namespace vf
