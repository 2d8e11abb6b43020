/*
 * Checks the magnifier and the paper fan on live fighters, stepping the physics at 0.02 s a step.
 * Each test arms a fighter, lets it settle, starts the fight for its weapon and then either calls
 * the skill directly or lets the weapon's states reach it. Results are read from the bodies
 * themselves: scale, constraints, chest position and the lowest point of the feet. StartFight has
 * to come before the skill, since a weapon does no work until then.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SkillFixture.h"
#include "platform/core/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/skill/ColorActiveEffect.h"
#include "weapons/gadgets/MagnifyingGlass.h"
#include "weapons/gadgets/PaperFan.h"
#include "weapons/skill/WeaponWaitActive.h"

namespace vf::test {
namespace {

class MagnifierTest : public SkillTest {
protected:
    // The true argument takes in inactive children, so weapons that are not shown are counted as
    // well.
    static std::vector<Rigidbody2D*> Bodies(Character* c) {
        return c->gameObject()->GetComponentsInChildren<Rigidbody2D>(true);
    }
    static int Frozen(Character* c) {
        int n = 0;
        for (Rigidbody2D* b : Bodies(c)) n += b->constraints() == RigidbodyConstraints2D::FreezeAll ? 1 : 0;
        return n;
    }
    // The lower of the two feet, so one raised leg does not read as a jump.
    static float Soles(Character* c) {
        return std::min(c->Pied1->GetComponent<Collider2D>()->bounds().min.y,
                        c->Pied2->GetComponent<Collider2D>()->bounds().min.y);
    }
};

TEST_F(MagnifierTest, GrowingHoldsTheWielderStillForATenthOfASecondWhereItStands) {
    Character* fighter = AddSkilledFighter(false, -2);
    GameObject* weapon = Arm(fighter, "magnifier");
    auto* glass = weapon->GetComponent<MagnifyingGlass>();
    Step(5);
    StartFight(weapon);
    Stick(StickSide::Left, {1, 0});
    Step(80); // walked well away from the spawn
    Stick(StickSide::Left, {});
    Step(20);
    // Measured after the walk and a short rest. Growth that put the wielder back at its spawn
    // would fail the x check below.
    const Vector2 chest = Chest(fighter);
    LogCapture log;
    glass->ActiveSkill();
    EXPECT_TRUE(log.Contains("MagnifyingGlass ActiveSkill"));
    // No step has run since ActiveSkill, so these checks see what the call itself does.
    EXPECT_EQ(fighter->playerDirection->JumpTick, 0);
    EXPECT_EQ(fighter->transform()->localScale(), (Vector3{1.6f, 1.6f, 1}));
    const int bodies = static_cast<int>(Bodies(fighter).size());
    EXPECT_EQ(Frozen(fighter), bodies) << "every body, the hidden weapons' too";
    for (Rigidbody2D* b : Bodies(fighter)) EXPECT_EQ(b->velocity(), Vector2{});
    // The hold lasts 0.1 s, or five steps: four steps stay inside it and three more, seven in all,
    // are past it.
    Step(4);
    EXPECT_EQ(Frozen(fighter), bodies) << "0.08 s";
    Step(3);
    EXPECT_EQ(Frozen(fighter), 0) << "0.14 s";
    EXPECT_NEAR(Chest(fighter).x, chest.x, 0.3f) << "grown where it stood";
    // Its legs spring it off the floor a little as it is released.
    EXPECT_NEAR(Soles(fighter), 0, 0.25f) << "on its feet";
    // With the soles still near the floor, a higher chest shows that the body grew upward from its
    // feet.
    EXPECT_GT(Chest(fighter).y, chest.y + 0.8f);
}

TEST_F(MagnifierTest, EndingRestoresTheSizeAtOnceWithoutFreezing) {
    Character* fighter = AddSkilledFighter(false, 3);
    GameObject* weapon = Arm(fighter, "magnifier");
    auto* glass = weapon->GetComponent<MagnifyingGlass>();
    Step(5);
    StartFight(weapon);
    Step();
    glass->ActiveSkill();
    Step(50);
    const float chestX = Chest(fighter).x;
    LogCapture log;
    glass->DeActiveSkill();
    EXPECT_TRUE(log.Contains("MagnifyingGlass DeActiveSkill"));
    EXPECT_EQ(fighter->transform()->localScale(), (Vector3{1, 1, 1}));
    // Unlike growing, shrinking back holds no body, not even for the first step.
    EXPECT_EQ(Frozen(fighter), 0);
    Step(20);
    EXPECT_NEAR(Chest(fighter).x, chestX, 0.3f);
    EXPECT_NEAR(Soles(fighter), 0, 0.1f);
}

TEST_F(MagnifierTest, TheComputersMagnifierCuesThenGrowsItsWielderForTheSkillsDuration) {
    // In single mode fighter 2 belongs to the computer, so the skill has to start with no stick
    // input.
    session->GameMode = GameMode::Single;
    Character* fighter = AddSkilledFighter(true, 3);
    fighter->playerDirection->SetEnabled(false); // stands: there is no opponent to chase
    GameObject* weapon = Arm(fighter, "magnifier");
    auto* glass = weapon->GetComponent<MagnifyingGlass>();
    auto* cue = static_cast<ColorActiveEffect*>(glass->activeEffect.Get());
    ASSERT_NE(cue, nullptr);
    // Short times keep the run brief: 30 steps to the cue, a wait of AiRandomActiveTick, then 40
    // steps grown.
    glass->CoolDownTick = 30;
    glass->SkillDurationTick = 40;
    Step(5);
    StartFight(weapon);
    Step(30);
    EXPECT_EQ(glass->currentState, glass->waitState.get());
    EXPECT_EQ(cue->activeRender->color, cue->activeColor);
    // The wait length is read from the state because it varies; the extra step is the one in which
    // the skill starts.
    Step(glass->waitState->AiRandomActiveTick + 1);
    EXPECT_EQ(fighter->transform()->localScale().x, 1.6f);
    EXPECT_EQ(cue->activeRender->color, cue->normalColor);
    Step(40);
    EXPECT_EQ(fighter->transform()->localScale().x, 1.0f);
    // Index 1 is fighter 2's count.
    EXPECT_EQ(MatchStats::Current().skills[1], 1);
}

TEST_F(SkillTest, TheFansGustBlowsTheOpponentAwayAndSparesItsWielder) {
    for (bool fanIsTwo : {false, true}) {
        SCOPED_TRACE(fanIsTwo ? "fighter 2's fan" : "fighter 1's fan");
        Character* one = AddSkilledFighter(false, -2);
        Character* two = AddSkilledFighter(true, 1.5f);
        Character* wielder = fanIsTwo ? two : one;
        Character* target = fanIsTwo ? one : two;
        GameObject* weapon = Arm(wielder, "paper_fan");
        Arm(target, "sword");
        auto* fan = weapon->GetComponent<PaperFan>();
        Step(10);
        StartFight(weapon);
        // The sign makes a push away from the wielder positive on both sides: a target blown from
        // -2 to -3.8 by fighter 2's fan gives -1.8 times -1, or 1.8.
        const float away = fanIsTwo ? -1.0f : 1.0f;
        const float start = Chest(target).x, own = Chest(wielder).x;
        EXPECT_FALSE(fan->windEfect->activeSelf());
        fan->ActiveSkill();
        Step(60);
        EXPECT_TRUE(fan->windEfect->activeSelf());
        EXPECT_GT((Chest(target).x - start) * away, 1.5f);
        EXPECT_LT(std::fabs(Chest(wielder).x - own), 0.5f);
        EXPECT_LT(Tilt(target), 30.0f) << "blown back, not bowled over";
        fan->DeActiveSkill();
        EXPECT_FALSE(fan->windEfect->activeSelf());
        // Both fighters go before the next round, which adds its own pair at the same places.
        rt.Destroy(one->gameObject());
        rt.Destroy(two->gameObject());
        Step();
    }
}

} // namespace
} // namespace vf::test
