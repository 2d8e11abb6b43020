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
        float travel = (Chest(fighter).x - start.x) * sign;
        EXPECT_GE(travel, 6.0f) << "direction " << sign;
        EXPECT_GE(upright, 180) << "direction " << sign;
        rt.Destroy(fighter->gameObject());
        Step();
    }
}

} // namespace
} // namespace vf::test
