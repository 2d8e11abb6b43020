// The arena props that move: the lift, the shuttle, the turnstile and the spinning scenery.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "arenas/props/FerrisPlatform.h"
#include "arenas/props/MovibleObject.h"
#include "arenas/props/Rotate.h"
#include "arenas/props/roundGo.h"
#include "game/arenas/props/PropTestFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace vf {
namespace {

class MovingProps : public test::PropTest {
protected:
    // A lift whose platform starts at y = 0 and tops out at `top`.
    FerrisPlatform* Lift(float top, float upSpeed, float downSpeed, GameObject** platform) {
        BuildScope scope;
        GameObject* slot = GameObject::Create("slot");
        *platform = GameObject::Create("platform", slot->transform());
        GameObject* mark = GameObject::Create("top", slot->transform());
        mark->transform()->SetLocalPosition({0, top});
        auto* lift = slot->AddComponent<FerrisPlatform>();
        lift->platform = (*platform)->transform();
        lift->topTransform = mark->transform();
        lift->upSpeed = upSpeed;
        lift->downSpeed = downSpeed;
        return lift;
    }
};

TEST_F(MovingProps, ALiftRisesWaitsTwoSecondsAtTheTopSinksAndRisesAgain) {
    GameObject* platform = nullptr;
    FerrisPlatform* lift = Lift(1, 2.5f, 5, &platform);
    std::vector<float> heights;
    std::vector<FerrisState> states;
    for (int i = 0; i < 150; ++i) {
        Step();
        heights.push_back(platform->transform()->position().y);
        states.push_back(lift->_state);
    }
    // 0.05 a step: the 20th step lands on the top and the 21st finds it there.
    EXPECT_NEAR(heights[0], 0.05f, 1e-5f);
    EXPECT_NEAR(heights[19], 1.0f, 1e-5f);
    EXPECT_EQ(states[19], FerrisState::MoveUp);
    EXPECT_EQ(states[20], FerrisState::OnTop);
    // At the top for 2 s of 0.02 s steps: 101 of them, as a hundred add up to just under 2 in
    // floats, after the step that found it there; the next step turns it down.
    int onTop = 0;
    for (FerrisState s : states) onTop += s == FerrisState::OnTop;
    EXPECT_EQ(onTop, 102);
    EXPECT_EQ(states[122], FerrisState::MoveDown);
    EXPECT_NEAR(heights[122], 1.0f, 1e-5f) << "the turning step does not move it yet";
    // Down at 0.1 a step, to where it started, and straight back up once there.
    EXPECT_NEAR(heights[123], 0.9f, 1e-5f);
    EXPECT_NEAR(heights[132], 0.0f, 1e-4f);
    EXPECT_EQ(lift->_bottomY, 0);
    bool roseAgain = false;
    for (size_t i = 133; i < heights.size(); ++i) roseAgain = roseAgain || heights[i] > heights[132] + 0.01f;
    EXPECT_TRUE(roseAgain);
}

TEST_F(MovingProps, ALiftThatStartsAboveItsTopWaitsThereFirst) {
    GameObject* platform = nullptr;
    FerrisPlatform* lift = Lift(-1, 2, 2, &platform);
    Step();
    EXPECT_EQ(lift->_state, FerrisState::OnTop);
    EXPECT_EQ(platform->transform()->position().y, 0);
    EXPECT_EQ(lift->_onTopTime, 0);
}

TEST_F(MovingProps, AKinematicLiftCarriesWhatStandsOnIt) {
    Physics2D::SetGravity({0, -25});
    GameObject* platform = nullptr;
    FerrisPlatform* lift = nullptr;
    {
        BuildScope scope;
        lift = Lift(4, 2, 2, &platform);
        auto* body = platform->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        platform->AddComponent<BoxCollider2D>()->SetSize({4, 0.5f});
    }
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({0, 0.55f});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
    Step(50);
    ASSERT_EQ(lift->_state, FerrisState::MoveUp);
    const float rise = platform->transform()->position().y;
    EXPECT_NEAR(rise, 2, 0.01f) << "led by the physics world at its speed";
    EXPECT_NEAR(crate->transform()->position().y - rise, 0.55f, 0.05f) << "the crate rides on top";
    EXPECT_NEAR(platform->GetComponent<Rigidbody2D>()->velocity().y, 0, 1e-4f) << "stopped again after each move";
}

TEST_F(MovingProps, AShuttlePausesThenRunsBothLegsInItsOwnFrame) {
    GameObject* go = GameObject::Create("shuttle");
    go->transform()->SetEulerZ(90); // its own x is the world's y
    auto* shuttle = go->AddComponent<MovibleObject>();
    shuttle->Moove1 = {1, 0};
    shuttle->Moove2 = {0, 2};
    shuttle->time1Max = 3;
    shuttle->time2Max = 2;
    shuttle->timePauseMax = 2;
    struct Row {
        MoveState state;
        Vector2 position;
    };
    // Per step, after it: two steps of pause (enabling starts one), three of the first leg, two of
    // the second, and the pause again. The step that ends a leg or the pause counts in it.
    const Row rows[] = {
        {MoveState::Pause, {0, 0}},        {MoveState::Move1, {0, 0}},          {MoveState::Move1, {0, 0.02f}},
        {MoveState::Move1, {0, 0.04f}},    {MoveState::Move2, {0, 0.06f}},      {MoveState::Move2, {-0.04f, 0.06f}},
        {MoveState::Pause, {-0.08f, 0.06f}}, {MoveState::Pause, {-0.08f, 0.06f}}, {MoveState::Move1, {-0.08f, 0.06f}},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        Step();
        EXPECT_EQ(shuttle->state, rows[i].state);
        EXPECT_NEAR(go->transform()->position().x, rows[i].position.x, 1e-5f);
        EXPECT_NEAR(go->transform()->position().y, rows[i].position.y, 1e-5f);
    }
    // Enabled again, it starts over with its pause.
    shuttle->SetEnabled(false);
    shuttle->SetEnabled(true);
    EXPECT_EQ(shuttle->state, MoveState::Pause);
    EXPECT_EQ(shuttle->timePauseActual, 2);
    EXPECT_EQ(shuttle->time1Actual, 3);
}

TEST_F(MovingProps, ARotatingPictureTurnsOncePerFrameWhateverThePhysicsSteps) {
    GameObject* go = GameObject::Create("gear");
    go->AddComponent<Rotate>()->Speed = 1.5f;
    for (int i = 0; i < 3; ++i) rt.Tick(1.0 / 200); // three frames, no physics step among them
    EXPECT_EQ(rt.fixedStepCount(), 0);
    EXPECT_NEAR(go->transform()->eulerZ(), 4.5f, 1e-4f);
    rt.Tick(0.05); // one frame, three steps
    EXPECT_EQ(rt.fixedStepCount(), 3);
    EXPECT_NEAR(go->transform()->eulerZ(), 6, 1e-4f);
}

TEST_F(MovingProps, ATurnstileWaits150StepsThenTurnsTheWayItDrew) {
    std::vector<roundGo*> turnstiles;
    for (int i = 0; i < 12; ++i) {
        auto* turn = GameObject::Create("turnstile")->AddComponent<roundGo>();
        turn->turnSpeed = 0.5f;
        turnstiles.push_back(turn);
    }
    Step(150);
    std::set<int> drawn;
    for (roundGo* turn : turnstiles) {
        EXPECT_EQ(turn->transform()->eulerZ(), 0) << "still for 150 steps";
        EXPECT_GE(turn->sens, -5);
        EXPECT_LE(turn->sens, 4);
        drawn.insert(turn->sens > 0 ? 1 : -1);
    }
    EXPECT_EQ(drawn.size(), 2u) << "both ways come up";
    Step(2);
    for (roundGo* turn : turnstiles) {
        SCOPED_TRACE(turn->sens);
        EXPECT_NEAR(turn->transform()->eulerZ(), turn->sens > 0 ? -1.0f : 1.0f, 1e-4f);
    }
}

TEST_F(MovingProps, AKinematicTurnstileIsTurnedThroughItsBody) {
    GameObject* go = GameObject::Create("turnstile");
    auto* turn = go->AddComponent<roundGo>();
    turn->rb = go->AddComponent<Rigidbody2D>();
    turn->rb->SetBodyType(RigidbodyType2D::Kinematic);
    go->AddComponent<BoxCollider2D>()->SetSize({6, 0.5f});
    turn->turnSpeed = 1;
    Step(160);
    const float expected = turn->sens > 0 ? -10.0f : 10.0f;
    EXPECT_NEAR(turn->rb->rotation(), expected, 1e-3f);
    EXPECT_NEAR(go->transform()->eulerZ(), expected, 1e-3f);
}

} // namespace
} // namespace vf
