/*
 * Hangs bodies from hinge and distance joints, steps the world until they settle, and checks the
 * angles and positions they reach. Many expected values follow from one rule: the joint angle is
 * the connected body's angle minus the joint's own body's angle minus a reference taken when the
 * joint was made. Other tests change limits, scale, enabling or the connected body between steps,
 * and expect the joint to follow.
 */
#include "PhysicsFixture.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/HingeJoint2D.h"

namespace vf::test {
namespace {

class JointTest : public PhysicsTest {
protected:
    // A bar from x = 0 to 2 at height 5, hinged to the world at its left end.
    GameObject* Pendulum(HingeJoint2D*& hinge) {
        GameObject* bar = Box("bar", {1, 5}, {2, 0.2f});
        // Drag takes energy out of the swing, so the bar comes to rest and its angle can be
        // compared.
        Body(bar)->SetAngularDrag(3);
        hinge = bar->AddComponent<HingeJoint2D>();
        hinge->SetAnchor({-1, 0});
        return bar;
    }
};

TEST_F(JointTest, HingeLimitsRewrittenAtRunTimeStopTheSwing) {
    HingeJoint2D* hinge;
    GameObject* bar = Pendulum(hinge);
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30});
    Step(150);
    // The world counts as angle 0, so a bar at -30 gives 0 - (-30) - 0 = 30.
    EXPECT_NEAR(hinge->jointAngle(), 30, 1.0) << "gravity swings the bar clockwise: the world turns counter-clockwise relative to it, onto the upper limit";
    EXPECT_NEAR(bar->transform()->eulerZ(), -30, 1.0);
    EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-5) << "world anchor configured from the anchor";
    EXPECT_NEAR(hinge->connectedAnchor().y, 5, 1e-5);

    for (int i = 0; i < 200; ++i) {
        hinge->SetLimits({-30, 60}); // the game rewrites them every step
        Step();
    }
    // The raised upper limit lets the bar sink from -30 to -60, and rewriting it each step must
    // not hold the bar up.
    EXPECT_NEAR(hinge->jointAngle(), 60, 1.0);

    hinge->SetUseLimits(false);
    Step(600);
    EXPECT_NEAR(hinge->jointAngle(), 90, 2.0) << "free, it hangs straight down";
}

TEST_F(JointTest, JointAngleIsConnectedMinusOwnMinusReference) {
    GameObject* upper = Box("upper", {0, 5}, {1, 0.2f});
    GameObject* lower = Box("lower", {1, 5}, {1, 0.2f});
    lower->transform()->SetEulerZ(30);
    // A kinematic upper body and no gravity on the lower one leave the angles to the calls below.
    Body(upper)->SetBodyType(RigidbodyType2D::Kinematic);
    Body(lower)->SetGravityScale(0);
    auto* hinge = lower->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(Body(upper));
    world.SyncPending(); // joints are made before the next step, or now
    // Upper 0 minus lower 30.
    EXPECT_NEAR(hinge->referenceAngle(), -30, 1e-4);
    EXPECT_NEAR(hinge->jointAngle(), 0, 1e-4);

    Body(lower)->SetRotation(40);
    // 0 - 40 - (-30) = -10.
    EXPECT_NEAR(hinge->jointAngle(), -10, 1e-3);
    Body(upper)->SetRotation(25);
    // 25 - 40 - (-30) = 15.
    EXPECT_NEAR(hinge->jointAngle(), 15, 1e-3);

    // Rebuilt after being off, it keeps the reference taken when first made.
    hinge->SetEnabled(false);
    Body(lower)->SetRotation(80);
    hinge->SetEnabled(true);
    world.SyncPending();
    EXPECT_NEAR(hinge->referenceAngle(), -30, 1e-4);
    // 25 - 80 - (-30) = -25. Had the reference been taken afresh, it would be -55 and the joint
    // angle 0.
    EXPECT_NEAR(hinge->jointAngle(), -25, 1e-3);
}

TEST_F(JointTest, DisabledHingeLetsGoAndAnchorsFollowScaling) {
    HingeJoint2D* hinge;
    GameObject* bar = Pendulum(hinge);
    // Stronger drag than the helper gives, so the bar hangs nearly still when its position is
    // read.
    Body(bar)->SetAngularDrag(20);
    Step(200);
    EXPECT_NEAR(bar->transform()->position().x, 0, 0.05f) << "hangs below the pivot";
    EXPECT_NEAR(bar->transform()->position().y, 4, 0.05f);

    // Half the size: the anchor (-1, 0) is now half a metre from the centre.
    bar->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Step(200);
    // The pivot stays at height 5, and the centre now hangs 0.5 below it instead of 1.
    EXPECT_NEAR(bar->transform()->position().y, 4.5f, 0.05f);

    hinge->SetEnabled(false);
    Step(30);
    EXPECT_LT(bar->transform()->position().y, 3.5f) << "falls once let go";
}

TEST_F(JointTest, DestroyingAConnectedBodyLeavesNoDanglingJoint) {
    GameObject* upper = Box("upper", {0, 5}, {1, 0.2f}, RigidbodyType2D::Static);
    GameObject* lower = Box("lower", {1, 5}, {1, 0.2f});
    auto* hinge = lower->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(Body(upper));
    Step(10);
    rt.Destroy(upper);
    Step(30);
    // The joint outlives the body it was connected to and must report null, not a stale pointer.
    EXPECT_EQ(hinge->connectedBody(), nullptr);
    EXPECT_LT(lower->transform()->position().y, 4.5f) << "free of the joint";
    hinge->SetEnabled(false);
    hinge->SetEnabled(true); // to the world now
    // Nothing is checked after these steps; the joint only has to be rebuilt and stepped without
    // its old body.
    Step(5);
}

TEST_F(JointTest, DistanceJointHoldsOrActsAsARope) {
    GameObject* hook = Box("hook", {0, 6}, {0.2f, 0.2f}, RigidbodyType2D::Static);
    GameObject* weight = Ball("weight", {0, 4}, 0.2f);
    auto* joint = weight->AddComponent<DistanceJoint2D>();
    joint->SetConnectedBody(Body(hook));
    Step(100);
    // No distance was set, so it comes from the placement: 6 - 4 = 2.
    EXPECT_NEAR(joint->distance(), 2, 1e-5);
    EXPECT_NEAR(weight->transform()->position().y, 4, 0.01f);

    Body(weight)->SetVelocity({0, 4});
    Step(5);
    EXPECT_NEAR(weight->transform()->position().y, 4, 0.01f) << "a rigid link does not shorten";

    // Now 2 is only an upper bound, so the same upward push that the rigid link held back may
    // bring the weight closer to the hook.
    joint->SetMaxDistanceOnly(true);
    Body(weight)->SetVelocity({0, 4});
    Step(5);
    EXPECT_GT(weight->transform()->position().y, 4.2f) << "a rope goes slack";
}

} // namespace
} // namespace vf::test
