/*
 * Drives rigid bodies through the physics world one fixed step at a time and checks where they end
 * up, what velocity they keep and how their transforms follow. A step lasts 0.02 s, as the
 * expected distances show: a speed of 2 moves a body 0.04 per step. Some effects are checked
 * before any step, since impulses, changes of constraints and moves of a transform must show at
 * once, while MovePosition and MoveRotation need a step to be carried out. The later tests cover
 * the ties between colliders, bodies and their objects as components come and go.
 */
#include "PhysicsFixture.h"
#include "platform/physics/HingeJoint2D.h"

namespace vf::test {
namespace {

// Settings that would pull a move off its target if the velocity chosen for the step ignored them.
struct MoveCase {
    float linearDrag, angularDrag, gravityScale;
};

class MoveTest : public PhysicsTest, public ::testing::WithParamInterface<MoveCase> {};

// The collider's offset puts the centre of mass away from the object's origin. The body turns
// about the former while the target is given for the latter, so a move that forgot the difference
// would miss as soon as it also rotates.
TEST_P(MoveTest, MovePositionAndRotationLandOnTheTargetInOneStep) {
    const MoveCase& c = GetParam();
    GameObject* box = Box("box", {0, 5}, {1, 0.5f});
    Rigidbody2D* rb = Body(box);
    rb->SetLinearDrag(c.linearDrag);
    rb->SetAngularDrag(c.angularDrag);
    rb->SetGravityScale(c.gravityScale);
    box->GetComponent<BoxCollider2D>()->SetOffset({0.3f, 0.1f}); // centre of mass off the origin
    Step();

    rb->MovePosition({1.5f, 4});
    rb->MoveRotation(40);
    Step();
    EXPECT_NEAR(rb->position().x, 1.5f, 1e-4);
    EXPECT_NEAR(rb->position().y, 4, 1e-4);
    EXPECT_NEAR(rb->rotation(), 40, 1e-3);
    EXPECT_NEAR(box->transform()->position().x, 1.5f, 1e-4) << "the transform follows the body";
    // Covering roughly 1.8 units in 0.02 s takes a speed near 90, far above the limit of 10, and
    // it is not reset afterwards.
    EXPECT_GT(rb->velocity().Magnitude(), 10) << "it keeps the momentum of the move";

    rb->MoveRotation(320); // the short way round from 40 is back through 0
    Step();
    // From 40 to 320 is 280 one way and 80 the other, so the body turns by -80. The angle is not
    // wrapped and reads -40.
    EXPECT_NEAR(rb->rotation(), -40, 1e-2);
}

// The last set, without drag or gravity, is the plain case; the others combine weak and strong
// drag with normal and triple gravity.
INSTANTIATE_TEST_SUITE_P(Drag, MoveTest,
                         ::testing::Values(MoveCase{0, 0, 1}, MoveCase{2, 0.5f, 1}, MoveCase{0.5f, 5, 3},
                                           MoveCase{0, 0, 0}));

// Unlike the dynamic body above, a kinematic one drops the velocity of the move, so the second
// step leaves it where it is.
TEST_F(PhysicsTest, KinematicMoveStopsAfterTheStep) {
    GameObject* platform = Box("platform", {0, 3}, {2, 0.2f}, RigidbodyType2D::Kinematic);
    Rigidbody2D* rb = Body(platform);
    rb->MovePosition({1, 3});
    Step();
    EXPECT_NEAR(rb->position().x, 1, 1e-5);
    EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));
    Step();
    EXPECT_NEAR(rb->position().x, 1, 1e-5);
}

TEST_F(PhysicsTest, TransformSetByCodeTeleportsTheBodyKeepingItsVelocity) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* ball = Ball("ball", {0, 5});
    ball->transform()->SetParent(parent->transform());
    Rigidbody2D* rb = Body(ball);
    rb->SetGravityScale(0);
    rb->SetVelocity({2, 0});
    Step();
    parent->transform()->SetPosition({10, 0, 0});
    // One step at speed 2 brought the ball to 0.04. The parent's move adds 10 without a step in
    // between, and the next step adds another 0.04.
    EXPECT_NEAR(rb->position().x, 10 + 0.04f, 1e-4) << "moving an ancestor moves the body at once";
    EXPECT_EQ(rb->velocity(), (Vector2{2, 0}));
    Step();
    EXPECT_NEAR(ball->transform()->position().x, 10.08f, 1e-4);
}

// Both bodies are simulated in world space, but the child's transform is stored relative to a
// parent that moves and turns in the same step. In 0.2 s the parent goes 0.2 right and turns 90 *
// 0.2 = 18 degrees, while the child must drop 0.2 with no sideways drift or turn of its own. A
// local pose worked out from the parent's old pose would show both.
TEST_F(PhysicsTest, ChildBodyPoseIsWrittenAgainstItsParentsNewPose) {
    GameObject* parent = Ball("parent", {0, 5});
    GameObject* child = Ball("child", {2, 5});
    child->transform()->SetParent(parent->transform());
    Body(parent)->SetGravityScale(0);
    Body(parent)->SetVelocity({1, 0});
    Body(parent)->SetAngularVelocity(90);
    // Drag would slow the turn and spoil the exact 18 degrees.
    Body(parent)->SetAngularDrag(0);
    Body(child)->SetGravityScale(0);
    Body(child)->SetVelocity({0, -1});
    Step(10);
    EXPECT_NEAR(child->transform()->position().x, 2, 1e-4);
    EXPECT_NEAR(child->transform()->position().y, 4.8f, 1e-4);
    EXPECT_NEAR(child->transform()->eulerZ(), 0, 1e-3);
    EXPECT_NEAR(parent->transform()->position().x, 0.2f, 1e-4);
    EXPECT_NEAR(parent->transform()->eulerZ(), 18, 1e-3);
}

// A pinned torso with three limbs hanging from it in a chain, swinging.
struct Ragdoll {
    GameObject* torso;
    std::vector<GameObject*> limbs;
};

// Builds the chain from the top down, each limb hinged at its left end to the body before it. The
// limbs are 0.8 wide and 0.8 apart, so each anchor falls on the right end of the previous limb,
// for example 0.5 + 0.4 = 0.9 = 1.3 - 0.4. The first hinge lies on the torso's lower edge.
Ragdoll BuildRagdoll(PhysicsTest&, Vector2 at) {
    Ragdoll doll;
    doll.torso = GameObject::Create("torso");
    doll.torso->transform()->SetPosition(at);
    auto* rb = doll.torso->AddComponent<Rigidbody2D>();
    rb->SetMass(3);
    doll.torso->AddComponent<BoxCollider2D>()->SetSize({0.6f, 1});
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    Rigidbody2D* above = rb;
    for (int i = 0; i < 3; ++i) {
        GameObject* limb = GameObject::Create("limb" + std::to_string(i));
        // Sticking out sideways so they swing down and keep tugging.
        limb->transform()->SetPosition({at.x + 0.5f + 0.8f * static_cast<float>(i), at.y - 0.5f, 0});
        auto* body = limb->AddComponent<Rigidbody2D>();
        body->SetMass(2);
        limb->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.2f});
        auto* hinge = limb->AddComponent<HingeJoint2D>();
        hinge->SetAnchor({-0.4f, 0});
        hinge->SetConnectedBody(above);
        above = body;
        doll.limbs.push_back(limb);
    }
    return doll;
}

TEST_F(PhysicsTest, FreezeAllPinsABodyWhileItsLimbsSwingAndReleaseDropsItAtOnce) {
    Ragdoll doll = BuildRagdoll(*this, {0, 6});
    Rigidbody2D* torso = Body(doll.torso);
    // 40 s of swinging, long enough for a small drift per step to add up and show.
    Step(2000);
    EXPECT_NEAR(torso->position().x, 0, 1e-3);
    EXPECT_NEAR(torso->position().y, 6, 1e-3);
    EXPECT_NEAR(torso->rotation(), 0, 1e-3);
    // Hanging straight, the last limb's centre would be at 5.5 - 2 * 0.8 - 0.4 = 3.5.
    EXPECT_LT(doll.limbs[2]->transform()->position().y, 4.5f) << "the limbs hang down";

    torso->SetConstraints(RigidbodyConstraints2D::None);
    // Whatever the limbs pulled while the torso was frozen must not have been stored up and let
    // loose on release.
    EXPECT_EQ(torso->velocity(), (Vector2{0, 0}));
    EXPECT_EQ(torso->angularVelocity(), 0);
    Step();
    EXPECT_LT(torso->velocity().y, -0.1f) << "falls from the first step";
    EXPECT_LT(torso->position().y, 6);
}

// The diagonal impulse pushes both axes equally, so the frozen one is really put to the test.
// Frozen coordinates are compared exactly, as they should not change even by rounding.
TEST_F(PhysicsTest, FreezingOneAxisLetsTheOtherMove) {
    GameObject* box = Box("box", {0, 4}, {1, 1});
    Rigidbody2D* rb = Body(box);
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    rb->SetGravityScale(0);
    rb->AddForce({3, 3}, ForceMode2D::Impulse);
    Step(50);
    EXPECT_GT(rb->position().x, 2);
    EXPECT_EQ(rb->position().y, 4);

    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    rb->SetGravityScale(1);
    float x = rb->position().x;
    Step(20);
    EXPECT_EQ(rb->position().x, x);
    EXPECT_LT(rb->position().y, 3.5f);
}

TEST_F(PhysicsTest, FreezeRotationKeepsTheAngleWhileTheBodyMoves) {
    GameObject* box = Box("box", {0, 4}, {2, 0.5f});
    Rigidbody2D* rb = Body(box);
    rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    // Applied 1 to the right of the centre, so it would turn the box as well as lift it.
    rb->AddForceAtPosition({0, 5}, {1, 4}, ForceMode2D::Impulse);
    rb->AddTorque(10, ForceMode2D::Impulse);
    Step(30);
    EXPECT_EQ(rb->rotation(), 0);
    EXPECT_EQ(rb->angularVelocity(), 0);
    EXPECT_GT(rb->position().y, 4) << "the push still lifts it";

    rb->SetConstraints(RigidbodyConstraints2D::None);
    // The same torque turns the box once it is free, which shows that the constraint was what held
    // it.
    rb->AddTorque(10, ForceMode2D::Impulse);
    Step();
    EXPECT_GT(rb->rotation(), 0);
}

// A mass that was set stays, even when a dense collider is added afterwards. The impulse proves
// that it is also the mass used: 10 / 5 = 2, readable without a step.
TEST_F(PhysicsTest, ExplicitMassWhateverTheColliders) {
    GameObject* box = Box("box", {0, 4}, {2, 2});
    Rigidbody2D* rb = Body(box);
    rb->SetMass(5);
    box->AddComponent<CircleCollider2D>()->SetDensity(30);
    Step();
    EXPECT_NEAR(rb->mass(), 5, 1e-6);
    rb->SetGravityScale(0);
    // Clears the speed gained by falling during the step above.
    rb->SetVelocity({});
    rb->AddForce({10, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5);
    EXPECT_EQ(rb->attachedColliders().size(), 2u);
}

} // namespace
} // namespace vf::test

namespace vf::test {
namespace {

// A collider without a Rigidbody2D belongs to a static body, moves to the new component's body
// when one is added, and returns to a static one when that is destroyed. The default box is 1
// high, so it comes to rest with its centre at 0.5.
TEST_F(PhysicsTest, CollidersMoveToABodyAddedLaterAndOffItWhenItGoes) {
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({0, 3, 0});
    auto* box = crate->AddComponent<BoxCollider2D>();
    Step(10);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_NEAR(crate->transform()->position().y, 3, 1e-6) << "a collider alone is static";

    auto* rb = crate->AddComponent<Rigidbody2D>();
    Step(60);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f) << "now it falls onto the ground";

    rt.Destroy(rb);
    Step();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(world.OverlapPoint({0, 0.5f}), box) << "back on a static body of its own";
}

} // namespace
} // namespace vf::test

namespace vf::test {
namespace {

// A body made by a setter while its object has never been active (a weapon waiting in its holder)
// must leave the world with its object, or the world keeps stepping a freed component.
TEST_F(PhysicsTest, ABodyThatNeverWokeLeavesTheWorldWithItsObject) {
    Step();
    const int before = world.bodyCount();
    GameObject* holder = GameObject::Create("holder");
    // Deactivated before the weapon is created under it, so the weapon is not active at any point.
    holder->SetActive(false);
    GameObject* weapon = GameObject::Create("weapon", holder->transform());
    weapon->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
    Rigidbody2D* rb = weapon->AddComponent<Rigidbody2D>();
    rb->SetMass(2);
    rb->SetVelocity({1, 0});
    EXPECT_EQ(world.bodyCount(), before + 1) << "the setters made the body";

    // Destroying the holder takes its child along, and the steps afterwards would run into a body
    // left behind.
    rt.Destroy(holder);
    Step(3);
    EXPECT_EQ(world.bodyCount(), before);
}

} // namespace
} // namespace vf::test
