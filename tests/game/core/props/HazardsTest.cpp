// The arena hazards that hurt: the mine and its blast, the fire statue and its flame, the meteor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/props/FireBreath.h"
#include "core/props/FireDaragon.h"
#include "core/props/Meteorite.h"
#include "core/hits/Blast.h"
#include "core/hits/CollisionWeapon.h"
#include "core/props/PropBuilder.h"
#include "core/props/Trap.h"
#include "game/core/props/PropMatchFixture.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
namespace {

// Some tests assemble a hazard by hand to see one behaviour in isolation, others use the real
// builders. In both, hits are read from the two health bars, where index 0 is fighter 1 and index
// 1 is fighter 2.
class Hazards : public test::PropMatchTest {
protected:
    // A mine at the origin, its trigger on the scenery layer and its explosion beside it.
    Trap* Mine() {
        GameObject* go = GameObject::Create("mine");
        go->SetLayer(10);
        auto* area = go->AddComponent<BoxCollider2D>();
        area->SetSize({1.5f, 0.7f});
        area->SetIsTrigger(true);
        auto* trap = go->AddComponent<Trap>();
        trap->piege = go->AddComponent<SpriteRenderer>();
        // The trap is given the clip's address, so the clip is a member of the fixture and
        // outlives every mine a test makes.
        trap->PowerAbility = &armClip;
        GameObject* explosion = GameObject::Create("explosion");
        // Placed away from the mine on purpose: finding it at the mine's position later proves
        // that it was moved there.
        explosion->transform()->SetPosition({5, 5});
        explosion->SetActive(false);
        trap->Explose = explosion;
        return trap;
    }

    AudioClip armClip = Clip("mine_arm");
};

TEST_F(Hazards, AMineArmsOnAFightersBodyOrWeaponAndGoesOffOnTheThirdStep) {
    struct Row {
        const char* what;
        int layer;
        const char* tag;
        bool arms;
    };
    // The last two rows and the weapon row belong together. Layer 12 does not arm the mine when
    // untagged but does with the weapon tag, so for weapons the tag decides.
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
        // Drops whatever sounded earlier, so that exactly one arming sound can be expected below.
        device->ClearPlayed();
        // Dropped right on the mine, so the physics step finds the overlap and reports it, instead
        // of the test calling the handler.
        GameObject* other = Ball({0, 0}, row.layer, row.tag);
        Step();
        EXPECT_EQ(trap->Etat, row.arms);
        if (!row.arms) {
            EXPECT_EQ(trap->piege->color, Color::White());
            EXPECT_EQ(Sounds("mine_arm"), 0);
            // Longer than the three steps an armed mine takes, so a mine armed by mistake would be
            // gone by now.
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
        // Every row uses the same spot. The old objects are destroyed and a step is run, so the
        // next mine does not meet the previous ball.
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
    // Calls the handler directly, so the count starts at a known moment: the step that follows is
    // the first, and timeDisapear reads 1.
    trap->OnTriggerEnter2D(Part({0, 0}, 0)->GetComponent<Collider2D>());
    Step();
    ASSERT_EQ(trap->timeDisapear, 1);
    trap->OnTriggerEnter2D(Part({0, 0}, 1)->GetComponent<Collider2D>());
    // Were the count restarted by the second touch, it would read 0 here and the mine would
    // outlast the third step.
    EXPECT_EQ(trap->timeDisapear, 1);
    EXPECT_EQ(Sounds("mine_arm"), 1);
    Step(2);
    EXPECT_FALSE(trap->gameObject()->activeSelf()) << "on the third step after the first touch";
}

TEST_F(Hazards, AMinesBlastIsArmedAgainstBothFightersOfTheMatchAndHurtsTheOneItMeets) {
    // Without gravity the head stays where it is put, and any speed it has at the end comes from
    // the blast.
    Physics2D::SetGravity({0, 0});
    GameObject* slot = GameObject::Create("slot");
    ArenaProp prop;
    prop.kind = PropKind::Mine;
    prop.damage = 0.2f;
    // Built by the real builder, unlike the mine above, because the wiring of the blast to both
    // fighters is what is being tested.
    Trap* trap = PropBuilder::BuildProp(slot, prop, 0)->GetComponent<Trap>();
    ASSERT_NE(trap, nullptr);
    Transform* ball = trap->Explose->transform()->Find("Ball");
    ASSERT_NE(ball, nullptr) << "the pooled blast of the weapons";
    std::vector<barre*> victims;
    // The blast carries one CollisionWeapon for each fighter. They are gathered in component
    // order, so the comparison below checks the count and the order as well as the bars.
    for (const auto& c : ball->gameObject()->components())
        if (auto* hit = dynamic_cast<CollisionWeapon*>(c.get())) {
            victims.push_back(hit->AutreJoueur);
            EXPECT_FLOAT_EQ(hit->DAMAGE, 0.2f);
            EXPECT_EQ(hit->RedObject, hit->AutreJoueur == health[0]) << "what it meets of fighter 1 is fighter 1's";
        }
    EXPECT_EQ(victims, (std::vector<barre*>{health[0], health[1]}));

    // Fighter 2's head over the mine: the blast takes a head's share off fighter 2 alone.
    Step();
    GameObject* head = Part({0, 1.0f}, 1, "tete", 0.4f);
    head->GetComponent<Rigidbody2D>()->SetMass(1.2f);
    // Enough steps for the mine to arm, run its three steps and let the blast meet the head. The
    // health then expected is 1 - 0.2 / 1.2, about 0.833.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_FALSE(trap->gameObject()->activeSelf());
    EXPECT_NEAR(health[1]->Hp, 1 - 0.2f / 1.2f, 1e-5f);
    EXPECT_EQ(health[0]->Hp, 1);
    EXPECT_GT(head->GetComponent<Rigidbody2D>()->velocity().Magnitude(), 1) << "and throws it";
}

TEST_F(Hazards, AFireStatueWarnsEveryHundredIdleStepsBlinksFiftyAndBreathes) {
    auto normal = std::make_shared<VectorDrawing>();
    auto active = std::make_shared<VectorDrawing>();
    GameObject* go = GameObject::Create("statue");
    auto* dragon = go->AddComponent<FireDaragon>();
    dragon->dragonRender = go->AddComponent<SpriteRenderer>();
    dragon->normalSprite = normal;
    dragon->activeSprite = active;
    // Holds back the idle count: it begins at step 30, so its hundredth step is 30 + 99 = 129.
    dragon->DelayStartTime = 30;
    GameObject* fire = GameObject::Create("fire");
    fire->SetActive(false);
    dragon->Fire = fire;
    EXPECT_EQ(dragon->countTime, FireDaragon::kIdle);

    std::vector<int> fires, warnings;
    std::string blinks; // the picture shown over the first warning, one letter a step
    for (int step = 1; step <= 520; ++step) {
        // The count is negative while idle and 0 or more during a warning. Reading it before the
        // step and again after catches the very step on which a warning begins.
        const bool idle = dragon->countTime < 0;
        Step();
        if (idle && dragon->countTime >= 0) warnings.push_back(step);
        if (fire->activeSelf()) {
            fires.push_back(step);
            // Put out by hand at once, so that the next breath shows up as a new activation.
            fire->SetActive(false);
        }
        // Records from the step of the first warning up to, but not including, the first fire. The
        // first flip, 5 steps in, chooses the active picture again, which makes ten A's before the
        // first five n's.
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
    // A full cycle is the 101 steps to the next warning plus 50 of warning. The fires thus fall on
    // steps 179, 330 and 481, all within the 520 that are run.
    EXPECT_EQ(fires[1] - fires[0], 151);
    EXPECT_EQ(fires[2] - fires[1], 151);
    // Shown at once, then flipped every 5 steps, starting with the active picture again.
    EXPECT_EQ(blinks.substr(0, 16), "AAAAAAAAAAnnnnnA") << blinks;
}

TEST_F(Hazards, AFireStatuesFlameBurnsEachFighterOncePerBreathAndGoesOut) {
    GameObject* fire = GameObject::Create("fire");
    fire->SetLayer(10);
    // The jet's box reaches from 0 to 5 on its own x axis. Turned by 180 degrees it covers -5 to
    // 0, where the three parts below are placed.
    fire->transform()->SetEulerZ(180); // breathing to the left
    auto* jet = fire->AddComponent<BoxCollider2D>();
    jet->SetSize({5, 1.3f});
    jet->SetOffset({2.5f, 0});
    jet->SetIsTrigger(true);
    auto* breath = fire->AddComponent<FireBreath>();
    breath->damage = 0.06f;
    AudioClip roar = Clip("fire_breath");
    breath->sound = &roar;
    // Inactive until the parts are in place, since a breath begins when the object is activated:
    // the sound is expected right then, before any step.
    fire->SetActive(false);
    GameObject* head = Part({-2, 0}, 1, "tete");
    GameObject* chest = Part({-3, 0}, 1, "pointfaible");
    GameObject* sword = Part({-1, 0.4f}, 0, "arme");
    Step();
    fire->SetActive(true);
    EXPECT_EQ(Sounds("fire_breath"), 1);
    Step();
    // Head and chest both lie in the flame and belong to the same fighter, so 0.06 is taken once:
    // 1 - 0.06 = 0.94.
    EXPECT_FLOAT_EQ(health[1]->Hp, 0.94f) << "two parts, one burn";
    EXPECT_EQ(health[0]->Hp, 1) << "a sword in the flame is thrown, not burnt";
    for (GameObject* part : {head, chest, sword}) EXPECT_LT(part->GetComponent<Rigidbody2D>()->velocity().x, -3);
    // One step has already run, so this brings the total to lifeSteps - 1, with the flame still
    // burning. The next step is its last.
    Step(breath->lifeSteps - 2);
    EXPECT_TRUE(fire->activeSelf());
    Step();
    EXPECT_FALSE(fire->activeSelf()) << "out after its life";
    // The flame has thrown both parts, so they are stopped and put back in its path; otherwise the
    // second breath might miss them.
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
    // A slab 1 thick around the origin has its top at 0.5, well below the meteor's start at 8.
    ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    GameObject* go = GameObject::Create("meteor");
    go->transform()->SetPosition({0, 8});
    auto* body = go->AddComponent<Rigidbody2D>();
    auto* shape = go->AddComponent<CircleCollider2D>();
    auto* meteor = go->AddComponent<Meteorite>();
    meteor->rb = body;
    meteor->rockCollider = shape;
    meteor->rock = GameObject::Create("rock", go->transform());
    GameObject* blast = Blast::Build(go->transform(), Blast::BlastLook{});
    meteor->blast = blast;
    // The component was added to an active object before its links were set. Switching off and on
    // makes it start its fall again with all of them in place.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(body->velocity(), meteor->fallVelocity);
    int steps = 0;
    // The rock is hidden when the meteor bursts, which marks the landing. The limit ends the loop
    // if it never lands.
    while (meteor->rock->activeSelf() && steps < 100) {
        Step();
        ++steps;
    }
    ASSERT_LT(steps, 100) << "it landed";
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_FALSE(shape->enabled());
    // Frozen and with its collider off, the meteor neither falls on nor strikes anything while its
    // blast plays. The blast hangs under it, so moving would carry the blast along.
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezeAll);
    const Vector3 landed = go->transform()->position();
    for (int i = 0; i < 100 && go->activeSelf(); ++i) Step();
    EXPECT_FALSE(blast->activeSelf()) << "it ran its course";
    EXPECT_FALSE(go->activeSelf()) << "free for the next drop";
    EXPECT_EQ(go->transform()->position(), landed) << "held where it burst";
    // Activation must undo all that the burst changed, because the same object is used for the
    // next drop.
    go->SetActive(true);
    EXPECT_TRUE(meteor->rock->activeSelf());
    EXPECT_TRUE(shape->enabled());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::None);
    EXPECT_FALSE(blast->activeSelf());
}

TEST_F(Hazards, AMeteorThatMissesTheGroundIsFreeOnceBelowTheArena) {
    // Past a ledge, down a chasm with no floor: without a limit it would fall for ever and the
    // shower, its pool taken, would never drop again.
    Physics2D::SetGravity({0, -25});
    GameObject* go = GameObject::Create("meteor");
    go->transform()->SetPosition({0, 8});
    auto* meteor = go->AddComponent<Meteorite>();
    meteor->rb = go->AddComponent<Rigidbody2D>();
    meteor->rockCollider = go->AddComponent<CircleCollider2D>();
    meteor->rock = GameObject::Create("rock", go->transform());
    meteor->blast = Blast::Build(go->transform(), Blast::BlastLook{});
    meteor->lowestY = -40;
    go->SetActive(false);
    go->SetActive(true);
    // Allows far more steps than the landing test, as the fall is much longer: from 8 down past
    // -40.
    int steps = 0;
    while (go->activeSelf() && steps < 500) {
        Step();
        ++steps;
    }
    ASSERT_LT(steps, 500) << "lost for good at " << go->transform()->position().y;
    EXPECT_LT(go->transform()->position().y, -40);
    // The lower bound limits how far past the line it may get before it is freed. A late check
    // would let it fall further.
    EXPECT_GT(go->transform()->position().y, -44) << "freed the step it passed the line";
    EXPECT_FALSE(meteor->blast->activeSelf()) << "nothing to burst on";
    // Freed without a burst, it must still come back whole on the next activation.
    go->SetActive(true);
    EXPECT_TRUE(meteor->rock->activeSelf());
}

} // namespace
} // namespace vf
