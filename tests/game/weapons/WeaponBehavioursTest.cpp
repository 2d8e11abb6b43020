/*
 * Checks how weapons are wired to the fighter that carries them, and that a weapon stays idle
 * until its fight starts. The first test builds both fighters and follows each skill's references,
 * gauge and collider masks, expecting mirrored geometry and swapped sides for fighter 2. The
 * second one counts steps on a sword and a magnifier to show that time passes for a weapon only
 * while it is both started and shown. Two helpers supply the expected layer mask and the gauge's
 * end point.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SkillFixture.h"
#include "core/appearance/CharacterGameSkin.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/skill/ActiveEffectBase.h"
#include "weapons/gadgets/FanWind.h"
#include "weapons/thrust/Hammer.h"
#include "weapons/gadgets/MagnifyingGlass.h"
#include "weapons/gadgets/PaperFan.h"
#include "weapons/thrust/Sword.h"
#include "weapons/skill/WeaponNormal.h"

namespace vf::test {
namespace {

// A mask has one bit for each layer number, so layer 3 would add the value 8. A fighter uses two
// layers, and both must be in the mask for an area to reach the whole body.
uint32_t LayersOf(bool playerTwo) {
    return playerTwo ? (1u << FighterPrefab::kSideLayer2) | (1u << FighterPrefab::kSecondLayer2)
                     : (1u << FighterPrefab::kSideLayer1) | (1u << FighterPrefab::kSecondLayer1);
}

// Where a gauge line's full end lands, in the weapon's own space.
Vector2 FullEnd(GameObject* weapon, LineRenderer* gauge, float fullGauge) {
    // A gauge line runs along its own y, and a full gauge is a negative length. Going through
    // world space and back removes the fighter's position and the weapon's angle, so the result
    // can be compared with fixed numbers.
    Vector3 world = gauge->transform()->TransformPoint({0, fullGauge, 0});
    return weapon->transform()->InverseTransformPoint(world).xy();
}

TEST_F(SkillTest, EveryWeaponGetsItsSkillAndAPauseThatListsIt) {
    // Being listed is what counts: katana must have exactly one script in its pause list, while
    // yoyo, which is absent, must have none.
    const std::map<std::string, int> skilled = {
        {"sword", 1},  {"hammer", 1},     {"magnifier", 1},  {"paper_fan", 1}, {"pistol", 1},
        {"rifle", 1},  {"bazooka", 1},    {"bow", 1},        {"grenade_launcher", 1}, {"portal_gun", 1},
        {"katana", 1}, {"plasma_blade", 1}, {"saw", 1},      {"spear", 1},     {"knife", 1},
        {"scythe", 1}, {"axe", 1},        {"shield", 1},     {"boot", 1},      {"gloves", 1}};
    // Fighter 1 stays in the scene while fighter 2 is checked, so a reference that reached the
    // wrong fighter would show up.
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "fighter 2" : "fighter 1");
        Character* fighter = AddSkilledFighter(two, two ? 3.0f : -3.0f);
        for (int i = 0; i < WeaponCount(); ++i) {
            GameObject* weapon = WeaponObject(fighter, i);
            SCOPED_TRACE(weapon->name());
            auto* pause = weapon->GetComponent<PauseWeapon>();
            ASSERT_NE(pause, nullptr);
            EXPECT_EQ(pause->scripts.size(), skilled.count(weapon->name()) ? 1u : 0u);
        }
        auto* sword = WeaponObject(fighter, IndexOf("sword"))->GetComponent<Sword>();
        ASSERT_NE(sword, nullptr);
        // The pause list must hold the skill itself, as starting the fight works through it.
        EXPECT_EQ(WeaponObject(fighter, IndexOf("sword"))->GetComponent<PauseWeapon>()->scripts[0], sword);
        EXPECT_EQ(sword->IsPlayer2, two);
        EXPECT_EQ(sword->rbSword, WeaponObject(fighter, IndexOf("sword"))->GetComponent<Rigidbody2D>());
        EXPECT_EQ(sword->Jambe1, fighter->Cuisse1);
        EXPECT_EQ(sword->Jambe2, fighter->Cuisse2);
        EXPECT_EQ(sword->DirPlayer, fighter->playerDirection);
        EXPECT_FALSE(sword->Gaz->activeSelf());
        // The full gauge reaches along the blade toward its point, on either side.
        Vector2 end = FullEnd(sword->rbSword->gameObject(), sword->SwordCharge, Sword::SWORD_POWER_RANGE);
        EXPECT_NEAR(end.x, two ? -1.42f : 1.42f, 1e-3);
        EXPECT_NEAR(end.y, 0, 1e-3);

        auto* hammer = WeaponObject(fighter, IndexOf("hammer"))->GetComponent<Hammer>();
        ASSERT_NE(hammer, nullptr);
        EXPECT_EQ(hammer->PlayerOneOrTwo, two);
        EXPECT_FALSE(hammer->KnockBack->activeSelf());
        // The mask is the other fighter's layers, so the shock moves the opponent and leaves the
        // wielder alone. The fan's wind below follows the same rule.
        EXPECT_EQ(hammer->KnockBack->GetComponent<PointEffector2D>()->colliderMask, LayersOf(!two));
        EXPECT_TRUE(hammer->KnockBackTaille->isTrigger());
        // A higher order draws later, which keeps the gauge visible in front of the body.
        EXPECT_GT(hammer->SwordCharge->sortingLayerOrder, fighter->skinColor->bodys[0]->sortingLayerOrder);
        end = FullEnd(hammer->rbSword->gameObject(), hammer->SwordCharge, Hammer::kFullGauge);
        EXPECT_NEAR(end.x, two ? -1.26f : 1.26f, 1e-3);

        auto* glass = WeaponObject(fighter, IndexOf("magnifier"))->GetComponent<MagnifyingGlass>();
        ASSERT_NE(glass, nullptr);
        EXPECT_EQ(glass->IsLeftPlayer, !two);
        EXPECT_EQ(glass->playerTransform, fighter->transform());
        EXPECT_NE(glass->activeEffect, nullptr);

        auto* fan = WeaponObject(fighter, IndexOf("paper_fan"))->GetComponent<PaperFan>();
        ASSERT_NE(fan, nullptr);
        EXPECT_EQ(fan->IsLeftPlayer, !two);
        EXPECT_FALSE(fan->windEfect->activeSelf());
        EXPECT_EQ(fan->windEfect->GetComponent<FanWind>()->colliderMask, LayersOf(!two));
        EXPECT_NE(fan->activeEffect, nullptr);
    }
}

TEST_F(SkillTest, PausedWeaponsDoNoWorkUntilTheFightStarts) {
    Character* fighter = AddSkilledFighter(false, -2);
    GameObject* swordObject = Arm(fighter, "sword");
    auto* sword = swordObject->GetComponent<Sword>();
    Stick(StickSide::Left, {1, 0});
    // 150 steps with the stick pushed would outlast the sword's warm-up if it were running.
    Step(150);
    EXPECT_EQ(sword->timeFirsAtt, 0);
    EXPECT_EQ(sword->Propulsion, 0) << "not even started";
    EXPECT_EQ(sword->Powerhit, Vector2{});
    StartFight(swordObject);
    Step(10);
    EXPECT_EQ(sword->timeFirsAtt, 10);
    EXPECT_FLOAT_EQ(sword->Propulsion, Sword::SWORD_POWER_RANGE) << "started full";
    // The stick has been held since before the start, so the sword reads it at once: a push of (1,
    // 0) gives (0.5, 0).
    EXPECT_EQ(sword->Powerhit, (Vector2{0.5f, 0}));

    GameObject* glassObject = Arm(fighter, "magnifier");
    auto* glass = glassObject->GetComponent<MagnifyingGlass>();
    // Being shown is not enough: 600 steps, or 12 s, leave the magnifier in its first state with
    // its count at 0.
    Step(600);
    EXPECT_EQ(glass->currentState, glass->normalState.get());
    EXPECT_EQ(glass->normalState->TimeLifeTick, 0);
    StartFight(glassObject);
    Step(10);
    EXPECT_EQ(glass->normalState->TimeLifeTick, 10);
    // The sword, put away meanwhile, takes up where it was when shown again.
    Arm(fighter, "sword");
    Step();
    // The sword was hidden for 610 steps and counted none of them: it goes from 10 to 11 without a
    // second StartFight.
    EXPECT_EQ(sword->timeFirsAtt, 11);
}

} // namespace
} // namespace vf::test
