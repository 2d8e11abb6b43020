#include <gtest/gtest.h>

#include <algorithm>

#include "SkillFixture.h"
#include "core/rig/Jambe.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/thrust/Hammer.h"
#include "weapons/thrust/Sword.h"

namespace vf::test {
namespace {

// Fighter 1 with the sword shown and the fight started, steered with the left stick.
class SwordTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        thrust.name = "thrust";
        thrust.samples.assign(100, 1);
        fighter = AddSkilledFighter(false, -2);
        weapon = Arm(fighter, "sword");
        sword = weapon->GetComponent<Sword>();
        sword->PowerAbility = &thrust;
        Step(10);
        StartFight(weapon);
    }
    // Pushes right from the start for `steps` steps, then lets go for one step.
    void PushAndRelease(int steps) {
        Stick(StickSide::Left, {1, 0});
        Step(steps);
        Stick(StickSide::Left, {});
        Step();
    }

    AudioClip thrust;
    Character* fighter = nullptr;
    GameObject* weapon = nullptr;
    Sword* sword = nullptr;
};

// Between thrusts the gauge only fills: an idle or merely steered sword keeps it full and its blade
// is moved by the arm alone.
TEST_F(SwordTest, TheGaugeStaysFullUntilAThrust) {
    for (int step = 1; step <= 400; ++step) {
        if (step == 50) Stick(StickSide::Left, {1, 0}); // a push and release inside the warm-up
        if (step == 60) Stick(StickSide::Left, {});
        Step();
        ASSERT_FLOAT_EQ(sword->Propulsion, Sword::SWORD_POWER_RANGE) << "step " << step;
    }
    EXPECT_FALSE(sword->zeroAtteintGaz);
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_EQ(Sounds("thrust"), 0);
    EXPECT_FALSE(sword->Gaz->activeSelf());
}

TEST_F(SwordTest, AThrustFiresOnTheFirstReleaseAfterTheWarmUp) {
    // A push during the 101st step is still in the warm-up: its release fires nothing.
    PushAndRelease(101);
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_FALSE(sword->PowerhitReady);
    // The next push arms at once and its release thrusts.
    PushAndRelease(1);
    EXPECT_EQ(sword->RecupHit, Sword::kThrustSteps);
    EXPECT_TRUE(sword->Gaz->activeSelf());
    EXPECT_EQ(sword->SwordCharge->startColor, Color::Black());
    EXPECT_EQ(Sounds("thrust"), 1);
    EXPECT_EQ(MatchStats::Current().skills[0], 1);
}

TEST_F(SwordTest, AReleaseOnAGaugeNotFullUsesUpTheArm) {
    Stick(StickSide::Left, {1, 0});
    Step(120);
    EXPECT_TRUE(sword->PowerhitReady);
    Stick(StickSide::Left, {});
    sword->Propulsion = -2;
    Step();
    EXPECT_EQ(sword->RecupHit, 0);
    EXPECT_FALSE(sword->PowerhitReady);
    EXPECT_FALSE(sword->directionChosen);
    for (int i = 0; i < 200 && sword->Propulsion > Sword::SWORD_POWER_RANGE; ++i) Step(); // refills
    ASSERT_LE(sword->Propulsion, Sword::SWORD_POWER_RANGE);
    Step();
    EXPECT_EQ(sword->RecupHit, 0) << "a full gauge alone fires nothing";
    PushAndRelease(1);
    EXPECT_EQ(sword->RecupHit, Sword::kThrustSteps);
}

TEST_F(SwordTest, DuringTheFirst71StepsOfAThrustTheStickChangesNothing) {
    Step(110);
    PushAndRelease(1);
    ASSERT_EQ(sword->RecupHit, Sword::kThrustSteps);
    Stick(StickSide::Left, {-1, 0.5f});
    for (int step = 1; step <= 71; ++step) {
        Step();
        ASSERT_EQ(sword->direction, (Vector2{1, 0})) << "step " << step;
        ASSERT_EQ(sword->Powerhit, (Vector2{0.5f, 0})) << "step " << step;
        ASSERT_EQ(sword->Jambecode2->WeaponMoove, (Vector2{0.5f, 0})) << "step " << step;
    }
    Step();
    EXPECT_LT(sword->direction.x, 0) << "the 72nd step reads the stick";
    EXPECT_NEAR(sword->Powerhit.x, -2 * 0.25f / std::sqrt(1.25f), 1e-5);
}

TEST_F(SwordTest, ASpentGaugeStopsTheThrustAtOnce) {
    Step(110);
    PushAndRelease(1);
    ASSERT_TRUE(sword->Gaz->activeSelf());
    float before = sword->Propulsion;
    int steps = 0;
    while (sword->Gaz->activeSelf() && steps < 200) {
        EXPECT_EQ(sword->Powerhit, (Vector2{0.5f, 0}));
        before = sword->Propulsion;
        Step();
        ++steps;
    }
    EXPECT_GT(before, 0) << "the step after the gauge ran past 0";
    EXPECT_EQ(sword->Powerhit, Vector2{});
    EXPECT_EQ(sword->Propulsion, 0);
    EXPECT_TRUE(sword->zeroAtteintGaz);
    EXPECT_GT(steps, 50);
    EXPECT_LT(steps, 80);
    EXPECT_GT(sword->RecupHit, 0) << "spent before its 100 steps";
}

TEST_F(SwordTest, AThrustLungesTheFighterAlongThePush) {
    Step(110);
    Step(30); // standing again
    const Vector2 still = Chest(fighter);
    PushAndRelease(1);
    int steps = 0;
    while (sword->Gaz->activeSelf()) {
        Step();
        ++steps;
    }
    EXPECT_GT(Chest(fighter).x - still.x, 3.5f) << "in " << steps << " steps";
}

// Fighter 1 with the hammer shown and the fight started.
class HammerTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        swing.name = "swing";
        swing.samples.assign(100, 1);
    }
    AudioClip swing;
};

TEST_F(HammerTest, TheGaugeFillsInTenRefillsOverFourPointThreeSecondsBeforeASwing) {
    Character* fighter = AddSkilledFighter(false, -2);
    GameObject* weapon = Arm(fighter, "hammer");
    auto* hammer = weapon->GetComponent<Hammer>();
    hammer->PowerAbility = &swing;
    Step(10);
    StartFight(weapon);
    int steps = 0, refills = 0;
    float last = hammer->Propulsion;
    ASSERT_EQ(last, 0);
    Stick(StickSide::Left, {1, 0});
    while (hammer->Propulsion > Hammer::kFullGauge && steps < 400) {
        if (steps == 200) Stick(StickSide::Left, {}); // an armed release on a gauge not yet full
        Step();
        ++steps;
        if (hammer->Propulsion < last) ++refills;
        last = hammer->Propulsion;
    }
    EXPECT_EQ(refills, 10);
    // Counted from the step that started the hammer; the repeating call's clock may land a frame late.
    EXPECT_NEAR(static_cast<float>(steps - 1) * 0.02f, 4.3f, 0.03f);
    EXPECT_NEAR(hammer->Propulsion, -3.5f, 1e-4);
    EXPECT_EQ(hammer->RecupHit, 0) << "the early release fired nothing";
    EXPECT_FALSE(hammer->KnockBack->activeSelf());

    Stick(StickSide::Left, {1, 0});
    Step();
    Stick(StickSide::Left, {});
    Step();
    EXPECT_EQ(hammer->RecupHit, Hammer::kThrustSteps);
    EXPECT_TRUE(hammer->KnockBack->activeSelf());
    EXPECT_TRUE(hammer->Gaz->activeSelf());
    EXPECT_EQ(Sounds("swing"), 1);
    while (hammer->RecupHit > 0 && hammer->Gaz->activeSelf()) Step();
    EXPECT_FALSE(hammer->KnockBack->activeSelf()) << "the shock area goes with the swing";
    EXPECT_TRUE(hammer->zeroAtteintGaz);
}

// A hammer on a free body without gravity, aimed by the computer (DirPlayer): only its own
// forces move it.
TEST_F(HammerTest, ASwingPushesTheHeadSidewaysOnlyWhenThePushHadASidewaysPart) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        Vector2 aim;
        float expectedLocalY; // sign of the velocity along the body's own y
    };
    float y = 40;
    for (Case c : {Case{{0, 1}, 0}, Case{{0, -1}, 0}, Case{{1, 0}, -1}, Case{{-1, 0.3f}, 1}}) {
        SCOPED_TRACE(std::to_string(c.aim.x) + "," + std::to_string(c.aim.y));
        GameObject* pilotObject = GameObject::Create("Pilot");
        auto* pilot = pilotObject->AddComponent<PlayerDirection>();
        pilot->SetEnabled(false);
        pilot->AI = true;
        GameObject* go = GameObject::Create("Hammer");
        go->transform()->SetPosition({0, y += 10, 0});
        go->transform()->SetEulerZ(30);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetMass(2.2f);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        auto* hammer = go->AddComponent<Hammer>();
        hammer->rbSword = body;
        hammer->DirPlayer = pilot;
        Step();
        hammer->Propulsion = Hammer::kFullGauge;
        hammer->timeFirsAtt = 200;
        pilot->direction = c.aim;
        Step(3);
        pilot->direction = {};
        Step();
        ASSERT_EQ(hammer->RecupHit, Hammer::kThrustSteps);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        Step(10);
        Vector2 local = {Vector2::Dot(body->velocity(), go->transform()->right()),
                         Vector2::Dot(body->velocity(), go->transform()->up())};
        if (c.expectedLocalY == 0) {
            EXPECT_EQ(body->velocity(), Vector2{});
        } else {
            EXPECT_NEAR(local.x, 0, 1e-3);
            EXPECT_GT(local.y * c.expectedLocalY, 1.0f);
        }
    }
}

} // namespace
} // namespace vf::test
