#include <cmath>
#include <string>

#include "WeaponFixture.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf::test {
namespace {

// Counts the contacts a weapon makes with its own fighter's parts.
class WielderContacts final : public Component {
public:
    Transform* fighter = nullptr;
    Transform* holder = nullptr;
    int count = 0;
    std::string last;

    void OnCollisionEnter2D(const Collision2D& hit) override {
        if (!hit.transform || !hit.transform->IsChildOf(fighter) || hit.transform->IsChildOf(holder)) return;
        ++count;
        last = hit.gameObject->name();
    }
};

int ActiveWeapons(Character* fighter) {
    int active = 0;
    for (Transform* child : fighter->characterWeapon->weaponHolder->children()) active += child->gameObject()->activeSelf() ? 1 : 0;
    return active;
}

// The weapon's turn in the hand as fighter 1 would see it (mirrored back for fighter 2), degrees.
float TurnInHand(Character* fighter, GameObject* weapon, bool playerTwo) {
    float turn = Mathf::DeltaAngle(fighter->main2->transform()->eulerZ(), weapon->transform()->eulerZ());
    return playerTwo ? -turn : turn;
}

TEST_F(WeaponTest, ShownWeaponStaysInTheHandAndOffItsWielder) {
    for (bool two : {false, true}) {
        Character* fighter = AddArmedFighter(two, two ? 6.0f : -6.0f);
        for (int i = 1; i < WeaponCount(); ++i) {
            fighter->SetWeapon(i);
            GameObject* weapon = WeaponObject(fighter, i);
            SCOPED_TRACE(weapon->name() + (two ? " (fighter 2)" : " (fighter 1)"));
            EXPECT_EQ(ActiveWeapons(fighter), 1);
            EXPECT_TRUE(weapon->activeSelf());
            auto* contacts = weapon->AddComponent<WielderContacts>();
            contacts->fighter = fighter->transform();
            contacts->holder = Holder(fighter);
            const Vector2 limits = WeaponCatalog::All()[static_cast<size_t>(i)].limits;
            auto* grip = weapon->GetComponent<WeaponGrip>();
            float worstGap = 0, turnSum = 0;
            for (int step = 0; step < 100; ++step) {
                Step();
                worstGap = std::max(worstGap, Vector2::Distance(grip->GripPoint(), grip->HandGripPoint()));
                if (step >= 50) turnSum += TurnInHand(fighter, weapon, two);
            }
            EXPECT_LT(worstGap, 0.1f);
            EXPECT_EQ(contacts->count, 0) << "touched " << contacts->last;
            // Gravity leans the weapon on a stop; the solver lets a heavy one past it by a few degrees,
            // a stop on the wrong side would let it hang far further.
            float turn = turnSum / 50;
            EXPECT_GE(turn, limits.x - 8) << "limits " << limits.x << ".." << limits.y;
            EXPECT_LE(turn, limits.y + 8) << "limits " << limits.x << ".." << limits.y;
            rt.Destroy(contacts);
        }
        rt.Destroy(fighter->gameObject());
        Step();
    }
}

// A weapon shown after the fighter has moved on starts in the hand, not where it was built.
TEST_F(WeaponTest, WeaponShownLaterStartsInTheHand) {
    Character* fighter = AddArmedFighter(false, -8);
    fighter->SetWeapon(1);
    Step(30);
    Hold(StickSide::Left, {1, 0});
    Step(100);
    auto* grip = WeaponObject(fighter, 2)->GetComponent<WeaponGrip>();
    ASSERT_GT(Vector2::Distance(grip->GripPoint(), grip->HandGripPoint()), 2.0f) << "the fighter should have moved";
    fighter->SetWeapon(2);
    Step();
    EXPECT_LT(Vector2::Distance(grip->GripPoint(), grip->HandGripPoint()), 0.1f);
    Vector2 weaponSpeed = WeaponObject(fighter, 2)->GetComponent<Rigidbody2D>()->velocity();
    Vector2 handSpeed = fighter->main2->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_LT(Vector2::Distance(weaponSpeed, handSpeed), 8.0f) << "it should move along, not be flung";
}

// No weapon may be so heavy that it tips its fighter over or stops it walking, on either side.
TEST_F(WeaponTest, FighterWalksWithEveryWeapon) {
    for (bool two : {false, true}) {
        const float forward = two ? -1.0f : 1.0f;
        const StickSide stick = two ? StickSide::Right : StickSide::Left;
        for (int i = 1; i < WeaponCount(); ++i) {
            Character* fighter = AddArmedFighter(two, -20 * forward);
            fighter->SetWeapon(i);
            Step(30);
            Vector2 start = Chest(fighter);
            Hold(stick, {forward, 0});
            int upright = 0;
            for (int step = 0; step < 150; ++step) {
                Step();
                if (Tilt(fighter) <= 45) ++upright;
            }
            Hold(stick, {});
            std::string who = WeaponId(i) + (two ? " (fighter 2)" : " (fighter 1)");
            EXPECT_GE((Chest(fighter).x - start.x) * forward, 3.0f) << who;
            EXPECT_GE(upright, 120) << who << ": upright on " << upright << " of 150 steps";
            rt.Destroy(fighter->gameObject());
            Step();
        }
    }
}

} // namespace
} // namespace vf::test
