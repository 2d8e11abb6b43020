/*
 * Drives a whole fighter with the virtual stick and checks how the body moves: standing, walking
 * and jumping. Each test adds a fighter, lets it settle for some steps, then compares the chest's
 * position or speed with the value taken before the input.
 */
#include "RigFixture.h"

namespace vf::test {
namespace {


TEST_F(RigTest, StandsStillWithTheStickReleased) {
    Character* fighter = AddFighter(false, -8);
    Step(50); // settle
    Vector2 start = Chest(fighter);
    Step(150);
    EXPECT_LT(Vector2::Distance(Chest(fighter), start), 1.0f);
    EXPECT_LT(Tilt(fighter), 20);
}

TEST_F(RigTest, WalksBothWaysAndStaysUpright) {
    for (float sign : {1.0f, -1.0f}) {
        // Starts the second walker at x = 32 instead of -8.
        Character* fighter = AddFighter(false, -8 + (sign < 0 ? 40.0f : 0.0f));
        Step(50);
        Vector2 start = Chest(fighter);
        Hold(StickSide::Left, {sign, 0});
        int upright = 0;
        for (int i = 0; i < 200; ++i) {
            Step();
            if (Tilt(fighter) <= 35) ++upright;
        }
        Hold(StickSide::Left, {});
        // Multiplying by the sign makes travel positive when the fighter goes the way it is
        // steered, so one threshold serves both directions.
        float travel = (Chest(fighter).x - start.x) * sign;
        EXPECT_GE(travel, 6.0f) << "direction " << sign;
        EXPECT_GE(upright, 180) << "direction " << sign;
        rt.Destroy(fighter->gameObject());
        Step();
    }
}

TEST_F(RigTest, HoldingUpJumpsOnTheFortyFifthStepAndLiftsTheChest) {
    Character* fighter = AddFighter(false, -8);
    Step(60);
    float ground = Chest(fighter).y;
    Hold(StickSide::Left, {0, 1});
    Step(); // the stick is read from the next step on
    int jumpStep = 0;
    Rigidbody2D* chest = fighter->rib;
    for (int step = 1; step <= 60 && !jumpStep; ++step) {
        float before = chest->velocity().y;
        Step();
        // The jump is recognised as a gain of more than 8 in upward speed within a single step.
        if (chest->velocity().y - before > 8) jumpStep = step;
    }
    // 45 steps of 0.02 s are 0.9 s.
    EXPECT_EQ(jumpStep, 45);
    float highest = ground;
    for (int i = 0; i < 60; ++i) {
        Step();
        highest = std::max(highest, Chest(fighter).y);
    }
    EXPECT_GE(highest - ground, 2.0f);
}

} // namespace
} // namespace vf::test
