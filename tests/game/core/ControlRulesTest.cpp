/*
 * Checks how an arm controller turns the stick into a direction, a charge count, jumps, shield
 * raises and a decaying stun. The scene is a hand, a torso, a bar and a shield, wired by hand and
 * advanced one 0.02 s tick at a time. Each Step() writes the stick into the deviation fields,
 * ticks, and leaves the result to be read from the arm, the torso, the shield or the recorded
 * sounds. Counters carry over from step to step, so the number and order of steps in a test are
 * part of what it checks: the 45th charging step in a row fires a jump or a shield.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/control/BouclierAbility.h"
#include "core/control/DestroyInTime.h"
#include "core/control/PlayerDirection.h"
#include "game/support/GameTestFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameManager.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

// An arm controller alone, steered through its deviation fields (the raw stick input is zero
// without sticks), kept grounded unless a test says otherwise.
class ControlRulesTest : public GameTest {
protected:
    void SetUp() override {
        // The audio system owns the device through its unique_ptr. This raw pointer is only for
        // reading the played sounds and must not be deleted.
        device = new NullAudioDevice();
        rt.Add(std::make_unique<AudioSystem>(std::unique_ptr<AudioDevice>(device), std::make_unique<SoundBank>()));
        jump.name = "jump";
        jump.samples.assign(100, 1);
        block.name = "shield";
        block.samples.assign(100, 1);
        // Without gravity, the torso's velocity comes only from the controller or from the test
        // itself.
        Physics2D::SetGravity({0, 0});
        GameObject* services = GameObject::Create("Services");
        services->AddComponent<GameManager>()->GameMode = GameMode::Versus;
        services->AddComponent<AudioSource>()->playOnAwake = false;
        services->AddComponent<SoundManager>();

        // Lives until SetUp returns, so every object below and the references set on the arm are
        // made inside it.
        BuildScope scope;
        GameObject* torso = GameObject::Create("Corps1");
        chest = torso->AddComponent<Rigidbody2D>();
        GameObject* hand = GameObject::Create("main2");
        auto* handBody = hand->AddComponent<Rigidbody2D>();
        arm = hand->AddComponent<PlayerDirection>();
        arm->rb = handBody;
        arm->RelativeCorpsPoint = chest;
        arm->PowerJump = &jump;
        arm->PowerBlock = &block;
        GameObject* bar = GameObject::Create("Bar");
        arm->AbilityBarre = bar->AddComponent<SpriteRenderer>();
        shield = GameObject::Create("Shield");
        life = shield->AddComponent<DestroyInTime>();
        // The full shield strength, together with sizeMax 6 below; the values expected in the
        // shield test are derived from these two.
        life->timeToDesactive = 140;
        bubble = shield->AddComponent<BouclierAbility>();
        bubble->sizeMax = 6;
        bubble->growFactor = 0.5f;
        // Starts hidden, so an active shield later proves that it was raised.
        shield->SetActive(false);
        arm->Shield = shield;
    }

    // One physics step with the stick held (through the deviation) and a foot on the ground.
    void Step(Vector2 stick, bool grounded = true) {
        arm->Devx = stick.x;
        arm->Devy = stick.y;
        // Refilled on each grounded step so that it never runs down. With grounded false it is
        // left alone, and a test can set its own value.
        if (grounded) arm->ColTime = 100;
        rt.Tick(0.02);
    }
    // Counts since the start of the test, as the list is not cleared between checks; expected
    // counts therefore add up.
    int Sounds(const std::string& name) const {
        int n = 0;
        for (const auto& p : device->Played())
            if (p.name == name) ++n;
        return n;
    }

    NullAudioDevice* device = nullptr;
    // The arm keeps the addresses of these clips, so they are members and not locals of SetUp.
    AudioClip jump, block;
    Rigidbody2D* chest = nullptr;
    PlayerDirection* arm = nullptr;
    GameObject* shield = nullptr;
    DestroyInTime* life = nullptr;
    BouclierAbility* bubble = nullptr;
};

TEST_F(ControlRulesTest, DirectionIsTheUnitVectorOfTheDeviatedInputAndUpNeedsGround) {
    struct Case {
        Vector2 input;
        bool grounded;
        Vector2 expected;
    };
    // {3, 4} has length 5 and becomes {0.6, 0.8}. A tiny input counts as no input instead of being
    // stretched to length 1. In the air only the upward part is lost, so {1, -1} still steers
    // down.
    for (Case c : {Case{{3, 4}, true, {0.6f, 0.8f}}, Case{{0.000005f, 0}, true, {0, 0}}, Case{{0, 0}, true, {0, 0}},
                   Case{{0, 1}, false, {0, 0}}, Case{{1, -1}, false, {0.7071f, -0.7071f}}}) {
        arm->ColTime = c.grounded ? 100 : 0;
        Step(c.input, false); // the countdown of this step sets whether the next one may go up
        Step(c.input, false);
        EXPECT_NEAR(arm->direction.x, c.expected.x, 1e-3) << c.input.x << "," << c.input.y;
        EXPECT_NEAR(arm->direction.y, c.expected.y, 1e-3) << c.input.x << "," << c.input.y;
    }
}

TEST_F(ControlRulesTest, ChargeBarBandsAndCount) {
    // Just inside the neutral band (|y| up to 0.7 up and 0.8 down) nothing charges; just beyond, it does.
    struct Edge {
        float y;
        int count;
    };
    for (Edge e : {Edge{0.69f, 0}, Edge{0.71f, 1}, Edge{-0.79f, 0}, Edge{-0.81f, 1}}) {
        // The x part gives the stick length 1, so normalising leaves y at exactly the value under
        // test.
        Step({std::sqrt(1 - e.y * e.y), e.y});
        EXPECT_EQ(arm->AbilityControl, e.count) << e.y;
        // A neutral step empties the count, so each edge starts from zero.
        Step({1, 0});
    }
    // 44 steps up, then one neutral step: back to zero, no jump.
    for (int i = 0; i < 44; ++i) Step({0, 1});
    EXPECT_EQ(arm->AbilityControl, 44);
    // The fill is not capped at 1: 44 / 41 is about 1.07.
    EXPECT_NEAR(arm->lol, 44.0f / 41.0f, 1e-5) << "the jump band fills over 41 counts";
    Step({1, 0});
    EXPECT_EQ(arm->AbilityControl, 0);
    EXPECT_EQ(arm->AbilityBarre->color.a, 0);
    // Switching from up to down keeps the count; the stick at the 45th step decides.
    for (int i = 0; i < 30; ++i) Step({0, 1});
    for (int i = 0; i < 15; ++i) Step({0, -1});
    // Here the zero comes from firing on the 45th step, not from a neutral stick.
    EXPECT_EQ(arm->AbilityControl, 0);
    EXPECT_TRUE(shield->activeSelf()) << "45 qualifying steps ending down raise the shield";
    EXPECT_EQ(Sounds("jump"), 0);
}

TEST_F(ControlRulesTest, JumpFiresOnTheFortyFifthStepAndRespectsTheLock) {
    for (int i = 0; i < 44; ++i) Step({0, 1});
    EXPECT_EQ(Sounds("jump"), 0);
    Step({0, 1});
    EXPECT_EQ(Sounds("jump"), 1);
    EXPECT_GT(chest->velocity().y, 10) << "an impulse of 175 along the stick";

    // The lock runs out during the 45 steps needed to charge, so the jump still fires.
    arm->CancleJump();
    for (int i = 0; i < 45; ++i) Step({0, 1});
    EXPECT_EQ(Sounds("jump"), 2) << "the lock lasts 20 steps only";
    // This lock is still in force on the 45th step, so the charge is spent without a jump.
    arm->JumpTick = -30;
    for (int i = 0; i < 45; ++i) Step({0, 1});
    EXPECT_EQ(Sounds("jump"), 2) << "a locked jump does nothing, and the bar still empties";
    EXPECT_EQ(arm->AbilityControl, 0);
}

TEST_F(ControlRulesTest, LosingTheGroundForSeventyStepsResetsTheBar) {
    for (int i = 0; i < 20; ++i) Step({0, -1});
    // 100 - 70 = 30 stands for seventy steps without ground. Down still steers in the air, so the
    // reset below is due to the lost ground and not to a neutral stick.
    arm->ColTime = 30;
    Step({0, -1}, false);
    EXPECT_EQ(arm->AbilityControl, 0);
}

TEST_F(ControlRulesTest, ShieldStrengthShrinksWithEachRaiseUntilRecharged) {
    // The first full recharge comes 60 steps after start (40 counted already).
    for (int i = 0; i < 60; ++i) Step({});
    EXPECT_EQ(life->timeToDesactive, 140);
    struct Raise {
        int life;
        float size;
        bool sound;
    };
    // Each raise divides both values by 1.4. The life is cut to a whole number each time: 140
    // gives 100, then 71.4 becomes 71, and 50.7 becomes 50. The size keeps its fraction: 6,
    // 4.2857, 3.0612. The last two raises are silent.
    const Raise expected[] = {{100, 4.2857f, true}, {71, 3.0612f, true}, {50, 2.1866f, true},
                              {35, 1.5618f, true},  {25, 1.1156f, false}, {17, 0.7969f, false}};
    int sounds = 0;
    for (const Raise& r : expected) {
        // The count returns to zero when the shield is raised, so holding the stick down for
        // another 45 steps leads straight to the next raise.
        for (int i = 0; i < 45; ++i) Step({0, -1});
        EXPECT_EQ(life->timeToDesactive, r.life);
        EXPECT_NEAR(bubble->sizeMax, r.size, 1e-3);
        EXPECT_TRUE(shield->activeSelf());
        EXPECT_LE(bubble->size, bubble->baseSize + bubble->growFactor) << "a raise restarts the bubble at its base size";
        if (r.sound) ++sounds;
        EXPECT_EQ(Sounds("shield"), sounds);
    }
}

TEST_F(ControlRulesTest, TorsoIsHeldOnNineOfTheTenStepsOfARaise) {
    for (int i = 0; i < 60; ++i) Step({});
    // One step short of a raise, so the first pass of the loop below is the raise itself.
    for (int i = 0; i < 44; ++i) Step({0, -1});
    int held = 0;
    for (int i = 0; i < 12; ++i) { // the raise step and the eleven after it
        // Set again before every step, so a torso almost at rest afterwards was stopped by that
        // very step.
        chest->SetVelocity({5, 0});
        Step(i == 0 ? Vector2{0, -1} : Vector2{});
        if (chest->velocity().SqrMagnitude() < 1e-6) ++held;
    }
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_EQ(held, 9) << "not on the step where the hold counter goes from 2 to 1";
}

TEST_F(ControlRulesTest, ArmStunLeavesTheHandToPhysicsAndDecays) {
    arm->stunBras = 20;
    int undriven = 0;
    for (int i = 0; i < 12; ++i) {
        Step({1, 0});
        if (arm->stunBras > 1) ++undriven;
    }
    // 20 / 1.4^8 is about 1.36 and 20 / 1.4^9 about 0.97, so the twelve steps run past the point
    // where the stun ends.
    EXPECT_EQ(undriven, 8) << "20 / 1.4^n stays above 1 for 8 steps";
}

} // namespace
} // namespace vf
