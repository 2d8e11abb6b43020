/*
 * Pins down the exact numbers of single rig components, without building a whole fighter. Each
 * test assembles only the few bodies and joints a component needs, sets its public fields by hand,
 * ticks the runtime in steps of 0.02 s and reads the result. Gravity is off unless a test turns it
 * on, so any movement comes from the component under test.
 */
#include <gtest/gtest.h>

#include "core/control/PlayerDirection.h"
#include "core/rig/Equilibre.h"
#include "core/rig/Jambe.h"
#include "core/rig/Pied.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

class RigRulesTest : public GameTest {
protected:
    void SetUp() override { Physics2D::SetGravity({0, 0}); }
};

TEST_F(RigRulesTest, StunOfOneHundredSuspendsTheUprightCorrectionForTwentyFiveSteps) {
    GameObject* torso = GameObject::Create("Corps1");
    auto* body = torso->AddComponent<Rigidbody2D>();
    auto* upright = torso->AddComponent<Equilibre>();
    // With no drag and no gravity, nothing but the correction itself can change the spin.
    body->SetAngularDrag(0);
    torso->transform()->SetEulerZ(30);
    rt.Tick(0.02);
    body->SetAngularVelocity(0); // what is left of the first correction's spin
    upright->stun = 100;
    int suspended = 0;
    float frozen = body->rotation();
    // The bound of 100 ends the loop if the stun never wears off, so the test fails on the count
    // instead of hanging.
    while (upright->stun >= 1 && suspended < 100) {
        rt.Tick(0.02);
        ++suspended;
        EXPECT_NEAR(body->rotation(), frozen, 1e-3) << "no correction while stunned";
    }
    EXPECT_EQ(suspended, 25);
    rt.Tick(0.02);
    EXPECT_LT(body->rotation(), frozen - 10) << "the correction resumes at once";
}

TEST_F(RigRulesTest, FirstStepSpinsAtFiftyDegreesPerSecondThenByTheSineOfHalfTheTilt) {
    GameObject* torso = GameObject::Create("Corps2");
    auto* body = torso->AddComponent<Rigidbody2D>();
    auto* upright = torso->AddComponent<Equilibre>();
    torso->transform()->SetEulerZ(10);
    rt.Tick(0.02);
    // 10 degrees plus 50 degrees a second for 0.02 s gives 11: the first step turns away from
    // upright.
    EXPECT_NEAR(body->rotation(), 11, 1e-2);
    // The spin for the next step comes from the tilt measured before this step's move.
    EXPECT_NEAR(upright->revSpeed, std::sin(5.0f * kDeg2Rad) * -5000, 0.5f);
    EXPECT_NEAR(upright->revSpeed, -436, 1);
}

// One leg (thigh hinged to a fixed hip, shin hinged to the thigh) and its arm controller.
struct Leg {
    Jambe* motor;
    HingeJoint2D* knee;
    PlayerDirection* arm;
};

// Hangs the thigh on a static hip, so the leg cannot drift away, and wires the motor to its thigh,
// shin and arm controller. The returned pointers belong to the runtime's objects; state is the
// walking phase the leg starts in.
Leg MakeLeg(int state) {
    BuildScope scope;
    GameObject* hip = GameObject::Create("hip");
    auto* hipBody = hip->AddComponent<Rigidbody2D>();
    hipBody->SetBodyType(RigidbodyType2D::Static);
    GameObject* thigh = GameObject::Create("Cuisse1");
    auto* thighBody = thigh->AddComponent<Rigidbody2D>();
    auto* hipJoint = thigh->AddComponent<HingeJoint2D>();
    hipJoint->SetConnectedBody(hipBody);
    GameObject* shin = GameObject::Create("Pied1");
    shin->transform()->SetPosition({0, -1, 0});
    shin->AddComponent<Rigidbody2D>();
    auto* knee = shin->AddComponent<HingeJoint2D>();
    knee->SetConnectedBody(thighBody);
    knee->SetUseLimits(true);
    GameObject* hand = GameObject::Create("main2");
    auto* arm = hand->AddComponent<PlayerDirection>();
    auto* motor = thigh->AddComponent<Jambe>();
    motor->rb = thighBody;
    motor->pied = shin;
    motor->DirectionBras = hand;
    motor->state = state;
    return {motor, knee, arm};
}

TEST_F(RigRulesTest, KneeLimitsFollowTheSteeringSide) {
    Leg leg = MakeLeg(1);
    rt.Tick(0.02);
    struct Case {
        float dx;
        float wx;
        int state;
        float min, max;
    };
    // A dx of 0.5 bends the knee one way; -0.5 and even the small 0.05 give the other range, so a
    // slight positive push does not count as steering right. With dx at 0 the weapon's 0.3
    // decides, and with both at 0 the phase picks a narrower range of 40 degrees.
    for (Case c : {Case{0.5f, 0, 1, 0, 90}, Case{-0.5f, 0, 1, -90, 0}, Case{0.05f, 0, 1, -90, 0},
                   Case{0, 0.3f, 1, 0, 90}, Case{0, 0, 1, -40, 0}, Case{0, 0, 2, 0, 40}}) {
        leg.arm->SetEnabled(false); // keep its direction as set here
        leg.arm->direction = {c.dx, 0};
        leg.motor->WeaponMoove = {c.wx, 0};
        leg.motor->state = c.state;
        rt.Tick(0.02);
        EXPECT_FLOAT_EQ(leg.knee->limits().min, c.min) << c.dx << " " << c.wx << " " << c.state;
        EXPECT_FLOAT_EQ(leg.knee->limits().max, c.max) << c.dx << " " << c.wx << " " << c.state;
    }
}

TEST_F(RigRulesTest, LegWithPhaseZeroNeverSwings) {
    Leg leg = MakeLeg(0);
    leg.arm->SetEnabled(false);
    // Full steering to the right for 50 steps, which would matter to a leg in another phase.
    leg.arm->direction = {1, 0};
    for (int i = 0; i < 50; ++i) rt.Tick(0.02);
    EXPECT_EQ(leg.motor->state, 0);
    EXPECT_EQ(leg.motor->direction, 0);
    EXPECT_NEAR(leg.motor->rb->rotation(), 0, 1e-3);
}

TEST_F(RigRulesTest, FootLiftsAtTheGroundSpeedOrTwentyFiveOnBouncySurfaces) {
    // The foot has to fall onto the floor, so this test replaces the zero gravity of the fixture.
    Physics2D::SetGravity({0, -10});
    struct Case {
        const char* tag;
        float lift;
    };
    // On "sol" the lift is the foot's puissanceJump of 3 plus 5.5, so 8.5; on "rebond" it is 25
    // with the same puissanceJump.
    for (Case c : {Case{"sol", 3 + 5.5f}, Case{"rebond", 25}}) {
        GameObject* floor = GameObject::Create("floor");
        floor->SetTag(c.tag);
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
        Pied* foot;
        {
            BuildScope scope;
            GameObject* footObject = GameObject::Create("Pied1");
            // With a radius of 0.25 the foot starts 0.05 above the floor's top at y = 0, and falls
            // that far in about five steps, well within the 20 allowed.
            footObject->transform()->SetPosition({0, 0.3f, 0});
            footObject->AddComponent<Rigidbody2D>();
            footObject->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
            foot = footObject->AddComponent<Pied>();
            foot->puissanceJump = 3;
            GameObject* torso = GameObject::Create("Corps2");
            torso->transform()->SetPosition({0, 5, 0});
            foot->rg = torso->AddComponent<Rigidbody2D>();
        }
        for (int i = 0; i < 20 && !foot->haut; ++i) rt.Tick(0.02);
        ASSERT_TRUE(foot->haut) << c.tag;
        EXPECT_FLOAT_EQ(foot->jump.y, c.lift) << c.tag;
        rt.Destroy(floor);
        rt.Destroy(foot->gameObject());
        // Still reads rg through the foot after the foot's own Destroy call, so the tick has to
        // come after this line.
        rt.Destroy(foot->rg->gameObject());
        rt.Tick(0.02);
    }
}

} // namespace
} // namespace vf
