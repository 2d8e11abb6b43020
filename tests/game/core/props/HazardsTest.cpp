// The arena hazards that hurt: the mine, the blast, the fire statue and its flame, the meteor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/props/FireBreath.h"
#include "core/props/FireDaragon.h"
#include "core/props/Meteorite.h"
#include "core/props/PropBlast.h"
#include "core/props/Trap.h"
#include "game/core/props/PropMatchFixture.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
namespace {

class Hazards : public test::PropMatchTest {
protected:
    // An inactive blast of the radius at p, as the prop builder makes them.
    PropBlast* Blast(Vector2 p, float radius, float damage) {
        GameObject* go = GameObject::Create("blast");
        go->SetLayer(10);
        go->transform()->SetPosition(p);
        auto* area = go->AddComponent<CircleCollider2D>();
        area->SetRadius(radius);
        area->SetIsTrigger(true);
        auto* blast = go->AddComponent<PropBlast>();
        blast->radius = radius;
        blast->damage = damage;
        blast->area = area;
        blast->sound = &blastClip;
        go->SetActive(false);
        return blast;
    }
    // A mine at the origin, its trigger on the scenery layer and its explosion beside it.
    Trap* Mine() {
        GameObject* go = GameObject::Create("mine");
        go->SetLayer(10);
        auto* area = go->AddComponent<BoxCollider2D>();
        area->SetSize({1.5f, 0.7f});
        area->SetIsTrigger(true);
        auto* trap = go->AddComponent<Trap>();
        trap->piege = go->AddComponent<SpriteRenderer>();
        trap->PowerAbility = &armClip;
        trap->Explose = Blast({5, 5}, 2, 0.1f)->gameObject();
        return trap;
    }

    AudioClip armClip = Clip("mine_arm");
    AudioClip blastClip = Clip("mine_blast");
};

TEST_F(Hazards, AMineArmsOnAFightersBodyOrWeaponAndGoesOffOnTheThirdStep) {
    struct Row {
        const char* what;
        int layer;
        const char* tag;
        bool arms;
    };
    const Row rows[] = {
        {"fighter 1's limb", 8, "membre", true},
        {"fighter 2's head", 11, "tete", true},
        {"a weapon part, whatever its layer", 12, "arme", true},
        {"scenery", 10, "sol", false},
        {"an untagged part of fighter 2's second layer", 12, "Untagged", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Trap* trap = Mine();
        GameObject* blast = trap->Explose;
        Step();
        device->ClearPlayed();
        GameObject* other = Ball({0, 0}, row.layer, row.tag);
        Step();
        EXPECT_EQ(trap->Etat, row.arms);
        if (!row.arms) {
            EXPECT_EQ(trap->piege->color, Color::White());
            EXPECT_EQ(Sounds("mine_arm"), 0);
            Step(5);
            EXPECT_TRUE(trap->gameObject()->activeSelf());
            EXPECT_FALSE(blast->activeSelf());
        } else {
            EXPECT_EQ(trap->piege->color, trap->ColorGrenade);
            ASSERT_EQ(device->Played().size(), 1u);
            EXPECT_FLOAT_EQ(device->Played()[0].volume, 0.2f);
            Step(2);
            EXPECT_TRUE(trap->gameObject()->activeSelf()) << "two steps armed";
            Step();
            EXPECT_FALSE(trap->gameObject()->activeSelf()) << "gone on the third";
            EXPECT_TRUE(blast->activeSelf());
            EXPECT_EQ(blast->transform()->position(), trap->transform()->position()) << "where the mine lay";
            EXPECT_FALSE(trap->Etat) << "disarmed as it went";
        }
        rt.Destroy(trap->gameObject());
        rt.Destroy(blast);
        rt.Destroy(other);
        Step();
    }
}

TEST_F(Hazards, ASecondTouchOfAnArmedMineChangesNothing) {
    Trap* trap = Mine();
    Step();
    device->ClearPlayed();
    trap->OnTriggerEnter2D(Part({0, 0}, 0)->GetComponent<Collider2D>());
    Step();
    ASSERT_EQ(trap->timeDisapear, 1);
    trap->OnTriggerEnter2D(Part({0, 0}, 1)->GetComponent<Collider2D>());
    EXPECT_EQ(trap->timeDisapear, 1);
    EXPECT_EQ(Sounds("mine_arm"), 1);
    Step(2);
    EXPECT_FALSE(trap->gameObject()->activeSelf()) << "on the third step after the first touch";
}

TEST_F(Hazards, ABlastHurtsEachFighterOnceAndThrowsTheirPartsAway) {
    Physics2D::SetGravity({0, 0});
    PropBlast* blast = Blast({0, 0}, 2, 0.1f);
    GameObject* head = Part({1, 0}, 0, "tete");
    GameObject* limb = Part({-1, 0.5f}, 0, "membre");
    GameObject* weapon = Part({0, -1}, 1, "arme");
    GameObject* far = Part({4, 0}, 1, "tete");
    Step();
    blast->gameObject()->SetActive(true);
    EXPECT_EQ(Sounds("mine_blast"), 1);
    Step();
    EXPECT_FLOAT_EQ(health[0]->Hp, 0.9f) << "two parts of fighter 1 in the blast: one hurt";
    EXPECT_EQ(health[1]->Hp, 1) << "fighter 2's weapon is thrown, fighter 2 is not hurt, its head is out of reach";
    EXPECT_GT(head->GetComponent<Rigidbody2D>()->velocity().x, 5);
    EXPECT_LT(limb->GetComponent<Rigidbody2D>()->velocity().x, -3);
    EXPECT_LT(weapon->GetComponent<Rigidbody2D>()->velocity().y, -5);
    EXPECT_EQ(far->GetComponent<Rigidbody2D>()->velocity(), (Vector2{0, 0}));

    // Past its first steps it is only a picture: walking into it does nothing.
    Step(PropBlast::kHarmSteps);
    GameObject* late = Part({0, 0}, 1, "tete");
    Step();
    EXPECT_EQ(health[1]->Hp, 1);
    EXPECT_EQ(late->GetComponent<Rigidbody2D>()->velocity(), (Vector2{0, 0}));
    Step(blast->lifeSteps);
    EXPECT_FALSE(blast->gameObject()->activeSelf()) << "put out when its flash has faded";

    // Set off again it hurts again; once the match is over it does not.
    blast->gameObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(health[1]->Hp, 0.9f);
    Step(blast->lifeSteps);
    match->STOP = true;
    blast->gameObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(health[1]->Hp, 0.9f);
    EXPECT_FLOAT_EQ(health[0]->Hp, 0.9f) << "fighter 1's parts were thrown out of reach by the first blast";
}

TEST_F(Hazards, AFireStatueWarnsEveryHundredIdleStepsBlinksFiftyAndBreathes) {
    auto normal = std::make_shared<VectorDrawing>();
    auto active = std::make_shared<VectorDrawing>();
    GameObject* go = GameObject::Create("statue");
    auto* dragon = go->AddComponent<FireDaragon>();
    dragon->dragonRender = go->AddComponent<SpriteRenderer>();
    dragon->normalSprite = normal;
    dragon->activeSprite = active;
    dragon->DelayStartTime = 30;
    GameObject* fire = GameObject::Create("fire");
    fire->SetActive(false);
    dragon->Fire = fire;
    EXPECT_EQ(dragon->countTime, FireDaragon::kIdle);

    std::vector<int> fires, warnings;
    std::string blinks; // the picture shown over the first warning, one letter a step
    for (int step = 1; step <= 520; ++step) {
        const bool idle = dragon->countTime < 0;
        Step();
        if (idle && dragon->countTime >= 0) warnings.push_back(step);
        if (fire->activeSelf()) {
            fires.push_back(step);
            fire->SetActive(false);
        }
        if (!warnings.empty() && warnings.size() == 1 && fires.empty())
            blinks += dragon->dragonRender->drawing == active ? 'A' : 'n';
    }
    // Idle steps count from its 30th step on, so the hundredth is step 129.
    ASSERT_GE(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], 129);
    // Fifty steps of warning, and the fire on the last of them.
    ASSERT_GE(fires.size(), 3u);
    EXPECT_EQ(fires[0], warnings[0] + 50);
    // Then idle again, the step that leaves the warning counted out: the next warning comes after
    // another hundred idle steps.
    EXPECT_EQ(warnings[1] - fires[0], 101);
    EXPECT_EQ(fires[1] - fires[0], 151);
    EXPECT_EQ(fires[2] - fires[1], 151);
    // Shown at once, then flipped every 5 steps, starting with the active picture again.
    EXPECT_EQ(blinks.substr(0, 16), "AAAAAAAAAAnnnnnA") << blinks;
}

TEST_F(Hazards, AFireStatuesFlameBurnsEachFighterOncePerBreathAndGoesOut) {
    GameObject* fire = GameObject::Create("fire");
    fire->SetLayer(10);
    fire->transform()->SetEulerZ(180); // breathing to the left
    auto* jet = fire->AddComponent<BoxCollider2D>();
    jet->SetSize({5, 1.3f});
    jet->SetOffset({2.5f, 0});
    jet->SetIsTrigger(true);
    auto* breath = fire->AddComponent<FireBreath>();
    breath->damage = 0.06f;
    AudioClip roar = Clip("fire_breath");
    breath->sound = &roar;
    fire->SetActive(false);
    GameObject* head = Part({-2, 0}, 1, "tete");
    GameObject* chest = Part({-3, 0}, 1, "pointfaible");
    GameObject* sword = Part({-1, 0.4f}, 0, "arme");
    Step();
    fire->SetActive(true);
    EXPECT_EQ(Sounds("fire_breath"), 1);
    Step();
    EXPECT_FLOAT_EQ(health[1]->Hp, 0.94f) << "two parts, one burn";
    EXPECT_EQ(health[0]->Hp, 1) << "a sword in the flame is thrown, not burnt";
    for (GameObject* part : {head, chest, sword}) EXPECT_LT(part->GetComponent<Rigidbody2D>()->velocity().x, -3);
    Step(breath->lifeSteps - 2);
    EXPECT_TRUE(fire->activeSelf());
    Step();
    EXPECT_FALSE(fire->activeSelf()) << "out after its life";
    for (GameObject* part : {head, chest}) {
        part->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
        part->transform()->SetPosition({-2, 0});
    }
    fire->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(health[1]->Hp, 0.88f) << "the next breath burns again";
}

TEST_F(Hazards, AMeteorFallsBurstsOnWhatItMeetsAndIsFreeOnceItsBlastIsOver) {
    Physics2D::SetGravity({0, -25});
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    GameObject* go = GameObject::Create("meteor");
    go->transform()->SetPosition({0, 8});
    auto* body = go->AddComponent<Rigidbody2D>();
    auto* shape = go->AddComponent<CircleCollider2D>();
    auto* meteor = go->AddComponent<Meteorite>();
    meteor->rb = body;
    meteor->rockCollider = shape;
    meteor->rock = GameObject::Create("rock", go->transform());
    PropBlast* blast = Blast({0, 0}, 2, 0.08f);
    blast->transform()->SetParent(go->transform(), false);
    meteor->blast = blast->gameObject();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(body->velocity(), meteor->fallVelocity);
    int steps = 0;
    while (meteor->rock->activeSelf() && steps < 100) {
        Step();
        ++steps;
    }
    ASSERT_LT(steps, 100) << "it landed";
    EXPECT_TRUE(blast->gameObject()->activeSelf());
    EXPECT_FALSE(shape->enabled());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezeAll);
    const Vector3 landed = go->transform()->position();
    Step(blast->lifeSteps + 1);
    EXPECT_FALSE(go->activeSelf()) << "free for the next drop";
    EXPECT_EQ(go->transform()->position(), landed) << "held where it burst";
    go->SetActive(true);
    EXPECT_TRUE(meteor->rock->activeSelf());
    EXPECT_TRUE(shape->enabled());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::None);
    EXPECT_FALSE(blast->gameObject()->activeSelf());
}

} // namespace
} // namespace vf
