/*
 * Drops and moves bodies over the fixture's ground and checks which contact and trigger reports
 * reach each side, how often and in what order. A ReportLog on an object turns its reports into
 * strings; a test steps the world, reads the strings whole with Take or tallies them with Count,
 * changes one thing and steps again. Because Take empties the list, each comparison sees just the
 * reports since the one before. The later tests change the scene from inside a handler, or destroy
 * and deactivate objects that are touching.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "platform/physics/Physics2D.h"

namespace vf::test {
namespace {

// Remembers the velocity its body had going into each step, i.e. before the solver.
struct VelocityProbe : Component {
    Vector2 lastBeforeStep;
    void FixedUpdate() override { lastBeforeStep = GetComponent<Rigidbody2D>()->velocity(); }
};

// Compares whole strings, so "enter:ground" does not also count "tenter:ground".
int Count(const std::vector<std::string>& events, const std::string& what) {
    return static_cast<int>(std::count(events.begin(), events.end(), what));
}

TEST_F(PhysicsTest, FallingBallEntersOnceWithPointNormalAndImpactVelocity) {
    // The radius is 0.5, so the ball's lowest point starts at 1, one unit above the ground's top.
    GameObject* ball = Ball("ball", {2, 1.5f});
    auto* ballLog = ball->AddComponent<ReportLog>();
    auto* probe = ball->AddComponent<VelocityProbe>();
    auto* groundLog = ground->AddComponent<ReportLog>();

    Vector2 impact;
    // Stops in the very step that reports the landing. The cap of 100 steps ends the loop if no
    // report ever comes, and the assert after it then fails.
    for (int i = 0; i < 100 && ballLog->enters.empty(); ++i) {
        Step();
        if (ballLog->enters.empty()) impact = probe->lastBeforeStep;
    }
    ASSERT_EQ(ballLog->enters.size(), 1u);
    // The probe ran at the start of the step that touched, so it still holds the speed from before
    // the solver stopped the ball.
    impact = probe->lastBeforeStep; // the velocity going into the step that touched
    ASSERT_LT(impact.y, -3.0f) << "it fell about a metre";

    // Seen from the ball, collider, rigidbody and gameObject name the other side, while
    // otherCollider is the ball's own.
    const Collision2D& own = ballLog->enters[0];
    EXPECT_EQ(own.collider->gameObject(), ground);
    EXPECT_EQ(own.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(own.rigidbody, nullptr) << "the ground has no body";
    EXPECT_EQ(own.gameObject, ground);
    ASSERT_FALSE(own.contacts.empty());
    EXPECT_NEAR(own.contacts[0].point.x, 2, 1e-3);
    EXPECT_NEAR(own.contacts[0].point.y, 0, 0.1);
    EXPECT_NEAR(own.contacts[0].normal.x, 0, 1e-5);
    EXPECT_NEAR(own.contacts[0].normal.y, 1, 1e-5) << "points from the ground towards the ball";
    // With an impact of -4 this is 0 - (-4) = 4 for the ball; the ground's copy below has the
    // opposite sign, -4.
    EXPECT_NEAR(own.relativeVelocity.y, -impact.y, 1e-4) << "ground's velocity minus the ball's";

    ASSERT_EQ(groundLog->enters.size(), 1u);
    // The same touch as told to the ground: the sides are swapped, and so the normal and the
    // relative velocity are reversed.
    const Collision2D& other = groundLog->enters[0];
    EXPECT_EQ(other.rigidbody, Body(ball));
    EXPECT_NEAR(other.contacts[0].normal.y, -1, 1e-5);
    EXPECT_NEAR(other.relativeVelocity.y, impact.y, 1e-4);

    // The log was not emptied, so the counts cover the landing and the 100 steps of resting after
    // it.
    Step(100);
    EXPECT_EQ(Count(ballLog->events, "enter:ground"), 1) << "resting contact enters only once";
    EXPECT_EQ(Count(ballLog->events, "exit:ground"), 0);
}

TEST_F(PhysicsTest, SeparatingDeliversExitToBothSidesOnce) {
    // Height equals radius, so the ball starts out just touching the ground.
    GameObject* ball = Ball("ball", {0, 0.5f});
    auto* ballLog = ball->AddComponent<ReportLog>();
    auto* groundLog = ground->AddComponent<ReportLog>();
    Step(10);
    ASSERT_EQ(ballLog->Take(), std::vector<std::string>{"enter:ground"});
    groundLog->Take();

    // Fast enough upwards to break the contact; both sides must hear of it, each naming the other.
    Body(ball)->SetVelocity({0, 8});
    Step(30);
    EXPECT_EQ(Count(ballLog->events, "exit:ground"), 1);
    EXPECT_EQ(Count(groundLog->events, "exit:ball"), 1);
}

TEST_F(PhysicsTest, CompoundColliderCountsOncePerPair) {
    // Two circles on one body, both landing on the ground: one enter for the body's colliders
    // pair each, delivered also to the body's object.
    GameObject* body = Box("body", {0, 2}, {2, 0.2f});
    // With the parent's own box off, only the child's box can touch the ground, so whatever the
    // parent hears comes through the body they share.
    body->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* foot = GameObject::Create("foot", body->transform());
    foot->transform()->SetLocalPosition({0, -0.5f, 0});
    // The child gets no Rigidbody2D of its own; its collider belongs to the parent's body.
    auto* feet = foot->AddComponent<BoxCollider2D>();
    feet->SetSize({2, 0.2f});
    auto* bodyLog = body->AddComponent<ReportLog>();
    auto* footLog = foot->AddComponent<ReportLog>();
    Step(120);
    EXPECT_EQ(Count(bodyLog->events, "enter:ground"), 1) << "the body's object hears its child collider";
    EXPECT_EQ(Count(footLog->events, "enter:ground"), 1);
    // The child's box is 0.2 high and rests with its centre at 0.1. The body sits 0.5 above that,
    // at 0.6.
    EXPECT_NEAR(body->transform()->position().y, 0.5f + 0.1f, 0.03f) << "the child's box carries the body";
}

// One row of the table: the layers of the two objects, the pair of layers to ignore, and whether
// the objects should then touch.
struct LayerCase {
    int ballLayer, groundLayer;
    int ignoreA, ignoreB; // -1: nothing ignored
    bool touches;
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, PairsCollideUnlessTheirLayersAreIgnored) {
    const LayerCase& c = GetParam();
    if (c.ignoreA >= 0) world.IgnoreLayerCollision(c.ignoreA, c.ignoreB);
    // Asks with the ball's layer first, whatever order the pair was ignored in, so rows with the
    // pair reversed check that order does not matter.
    EXPECT_EQ(world.GetIgnoreLayerCollision(c.ballLayer, c.groundLayer), !c.touches);
    ground->SetLayer(c.groundLayer);
    GameObject* ball = Ball("ball", {0, 1});
    ball->SetLayer(c.ballLayer);
    auto* log = ball->AddComponent<ReportLog>();
    Step(60);
    EXPECT_EQ(Count(log->events, "enter:ground"), c.touches ? 1 : 0);
    // A ball that touches comes to rest at 0.5; one that is filtered out has dropped below 0 by
    // the end of the 60 steps.
    EXPECT_EQ(ball->transform()->position().y > 0, c.touches);
}

// Rows {7, 3, 3, 7} and {16, 30, 30, 16} name the ignored pair in reverse. Rows {20, 31, 20, 5},
// {17, 17, 16, 17} and {5, 5, 5, 6} share just one layer with the ignored pair and must still
// touch.
INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrixTest,
                         ::testing::Values(LayerCase{0, 0, -1, -1, true}, LayerCase{3, 7, 3, 7, false},
                                           LayerCase{7, 3, 3, 7, false}, LayerCase{31, 31, 31, 31, false},
                                           LayerCase{20, 31, 20, 5, true}, LayerCase{17, 17, 16, 17, true},
                                           LayerCase{16, 30, 30, 16, false}, LayerCase{5, 5, 5, 6, true}));

TEST_F(PhysicsTest, IgnoringLayersOrChangingLayerAtRunTimeRefilters) {
    GameObject* ball = Ball("ball", {0, 0.5f});
    auto* log = ball->AddComponent<ReportLog>();
    Step(30);
    ASSERT_EQ(log->Take(), std::vector<std::string>{"enter:ground"});

    // Neither object was given a layer and both are on 0, so ignoring 0 against itself parts them
    // although nothing has moved.
    world.IgnoreLayerCollision(0, 0);
    Step();
    EXPECT_EQ(log->Take(), std::vector<std::string>{"exit:ground"});
    // The third argument lifts the rule again. The ball has hardly sunk in one step, so the next
    // step finds it touching and reports a new enter.
    world.IgnoreLayerCollision(0, 0, false);
    Step();
    EXPECT_EQ(log->Take(), std::vector<std::string>{"enter:ground"});

    // This rule alone does not affect a ball on layer 0; the change of layer on the next line is
    // what ends the contact.
    world.IgnoreLayerCollision(0, 9);
    ball->SetLayer(9);
    Step(30);
    EXPECT_EQ(log->Take(), std::vector<std::string>{"exit:ground"});
    EXPECT_LT(ball->transform()->position().y, 0.4f) << "falls through the ground";
}

TEST_F(PhysicsTest, TriggerEnterStayExitAndReenterAfterFlickering) {
    GameObject* zone = GameObject::Create("zone");
    zone->transform()->SetPosition({0, 1, 0});
    auto* area = zone->AddComponent<BoxCollider2D>();
    // Centred at height 1, the zone spans y from 0 to 2 and x from -2 to 2, so the ball starts
    // inside it while also touching the ground.
    area->SetSize({4, 2});
    area->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ReportLog>();
    GameObject* ball = Ball("ball", {0, 0.5f});
    auto* ballLog = ball->AddComponent<ReportLog>();

    Step();
    EXPECT_EQ(zoneLog->Take(), std::vector<std::string>{"tenter:ball"});
    // The collision is reported before the trigger. The extra parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(ballLog->Take(), (std::vector<std::string>{"enter:ground", "tenter:zone"}));
    Step(59);
    // One step and then 59 make 60 stays: the entering step counts too, and stays go on after the
    // body has fallen asleep.
    EXPECT_EQ(zoneLog->stays, 60);
    EXPECT_EQ(ballLog->stays, 60);
    EXPECT_TRUE(Body(ball)->IsSleeping()) << "the ball has come to rest inside";

    // The damage-zone trick: off and on again hits whatever is still inside.
    area->SetEnabled(false);
    Step();
    EXPECT_EQ(zoneLog->Take(), std::vector<std::string>{"texit:ball"});
    EXPECT_EQ(ballLog->Take(), std::vector<std::string>{"texit:zone"});
    // Read after the step that delivered the exit, so a single further stay would show up in the
    // comparison.
    int stays = zoneLog->stays;
    Step();
    EXPECT_EQ(zoneLog->stays, stays) << "a disabled trigger gets nothing";
    area->SetEnabled(true);
    Step();
    // The ball never left the area, so this enter comes from switching the trigger back on alone.
    EXPECT_EQ(zoneLog->Take(), std::vector<std::string>{"tenter:ball"});
    EXPECT_EQ(ballLog->Take(), std::vector<std::string>{"tenter:zone"});

    ball->transform()->SetPosition({10, 0.5f, 0});
    Step();
    EXPECT_EQ(zoneLog->Take(), std::vector<std::string>{"texit:ball"});
}

TEST_F(PhysicsTest, HandlersMayDestroyAndMoveBodiesDuringDelivery) {
    // The ground removes whatever lands on it, right away or at the end of the frame, and
    // throws a third body about; none of it may reach into the running step.
    struct Remover : Component {
        GameObject* thrown = nullptr;
        int calls = 0;
        void OnCollisionEnter2D(const Collision2D& c) override {
            ++calls;
            // Calls 1, 3, 5 and so on destroy the ball while reports are still being delivered;
            // the even ones leave it to the end of the frame.
            if (calls % 2) Runtime::Current().DestroyImmediate(c.gameObject);
            else Runtime::Current().Destroy(c.gameObject);
            // Runs on every landing, so a body that has no part in the contact is moved and given
            // a speed in the middle of delivery.
            thrown->transform()->SetPosition({-5, 3, 0});
            thrown->GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
        }
    };
    auto* remover = ground->AddComponent<Remover>();
    remover->thrown = Ball("thrown", {-5, 3}, 0.3f);
    remover->thrown->SetLayer(4);
    // Keeps the thrown body from touching the ground or the balls, which are on layer 0, so it can
    // never add to the call count.
    world.IgnoreLayerCollision(4, 0);
    for (int i = 0; i < 12; ++i) {
        // The balls stand one apart from x = -6 to 5, at heights from 0.6 to 1.15, so they land in
        // different steps and removals mix with later landings.
        GameObject* ball = Ball("ball" + std::to_string(i), {static_cast<float>(i) - 6, 0.6f + 0.05f * static_cast<float>(i)}, 0.5f);
        ball->AddComponent<ReportLog>();
    }
    Step(60);
    // Exactly one call per ball: one that waits for the end of the frame to be destroyed must not
    // be reported a second time.
    EXPECT_EQ(remover->calls, 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(GameObject::Find("ball" + std::to_string(i)), nullptr);
}

TEST_F(PhysicsTest, DestroyedColliderGivesTheOtherSideItsExit) {
    GameObject* ball = Ball("ball", {0, 0.5f});
    auto* groundLog = ground->AddComponent<ReportLog>();
    Step(5);
    ASSERT_EQ(groundLog->Take(), std::vector<std::string>{"enter:ball"});
    rt.Destroy(ball);
    Step();
    // ReportLog builds the text from the other collider's name, so that collider must still be
    // readable when its exit is delivered.
    EXPECT_EQ(groundLog->Take(), std::vector<std::string>{"exit:ball"});
}

TEST_F(PhysicsTest, InactiveObjectsLeaveTheSimulationAndComeBack) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* ball = Ball("ball", {3, 0.5f});
    ball->transform()->SetParent(holder->transform());
    auto* groundLog = ground->AddComponent<ReportLog>();
    Step(5);
    groundLog->Take();

    // Only the parent is switched off; the ball has to leave the simulation along with it.
    holder->SetActive(false);
    Step();
    EXPECT_EQ(groundLog->Take(), std::vector<std::string>{"exit:ball"});
    EXPECT_EQ(world.OverlapPoint({3, 0.5f}), nullptr);
    // With the ground gone, a ball that was still simulated would drop, so an unchanged height
    // proves it is out.
    ground->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Step(20);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f) << "a disabled body does not fall";

    ground->GetComponent<BoxCollider2D>()->SetEnabled(true);
    // The new position has to be picked up on return: from height 2 the ball falls again and lands
    // with one fresh enter.
    ball->transform()->SetPosition({3, 2, 0}); // moved while away
    holder->SetActive(true);
    Step(60);
    EXPECT_EQ(groundLog->Take(), std::vector<std::string>{"enter:ball"});
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
}

} // namespace
} // namespace vf::test
