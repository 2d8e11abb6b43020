/*
 * Builds fighters armed with the whole weapon catalogue and compares the resulting objects with
 * its definitions: names and inactive state first, then hinge and parts, then the symmetry between
 * the two sides. One index ties it together: child i of the weapon holder, catalogue entry i and
 * SetWeapon(i) mean the same weapon. Entry 0 is an empty object without body, hinge or parts, so
 * the loops that look at those start at 1.
 */
#include <cmath>
#include <string>

#include "WeaponFixture.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf::test {
namespace {

TEST_F(WeaponTest, BuildsEveryCatalogueEntryInactiveAndInOrder) {
    for (bool two : {false, true}) {
        Character* fighter = AddArmedFighter(two, two ? 4.0f : -4.0f);
        Transform* holder = Holder(fighter);
        // The count is fixed at 33, so adding or removing a catalogue entry means changing this
        // line and the next. It is a fatal check because the loop below looks up WeaponId(i) for
        // each child, and a surplus child would index past the catalogue.
        ASSERT_EQ(holder->childCount(), 33);
        EXPECT_EQ(fighter->characterWeapon->Weapons.size(), 33u);
        for (int i = 0; i < holder->childCount(); ++i) {
            GameObject* weapon = WeaponObject(fighter, i);
            EXPECT_EQ(weapon->name(), WeaponId(i));
            EXPECT_FALSE(weapon->activeSelf()) << weapon->name();
        }
        GameObject* random = WeaponObject(fighter, 0);
        EXPECT_TRUE(random->components().empty()) << "the random entry is an empty object";
        EXPECT_EQ(random->transform()->childCount(), 0);
    }
}

TEST_F(WeaponTest, EachBodyHangsFromTheHandAtItsGrip) {
    Character* fighter = AddArmedFighter(false, 0);
    Rigidbody2D* hand = fighter->main2->GetComponent<Rigidbody2D>();
    // Turns the rig's grip point into one relative to the hand, which is what the hinge stores. A
    // grip at (1.5, 2) on a hand with its origin at (1, 2) becomes (0.5, 0).
    const Vector2 gripOnHand = rig->gripOnWeaponHand - rig->Part("main2")->origin();
    const int handOrder = fighter->main2->GetComponent<SpriteRenderer>()->sortingOrder;
    for (int i = 1; i < WeaponCount(); ++i) {
        const WeaponDefinition& definition = WeaponCatalog::All()[static_cast<size_t>(i)];
        GameObject* weapon = WeaponObject(fighter, i);
        SCOPED_TRACE(weapon->name());
        auto* body = weapon->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mass(), definition.mass);
        EXPECT_EQ(body->collisionDetection(), CollisionDetectionMode2D::Continuous);
        auto* hinge = weapon->GetComponent<HingeJoint2D>();
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(hinge->connectedBody(), hand);
        EXPECT_EQ(hinge->anchor(), definition.grip);
        EXPECT_EQ(hinge->connectedAnchor(), gripOnHand);
        // With automatic configuration on, the joint would work out its own connected anchor and
        // the grip taken from the rig would be lost.
        EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
        EXPECT_TRUE(hinge->useLimits());
        // Built in the hand's pose: the two grip points are one.
        auto* grip = weapon->GetComponent<WeaponGrip>();
        ASSERT_NE(grip, nullptr);
        EXPECT_LT(Vector2::Distance(grip->GripPoint(), grip->HandGripPoint()), 1e-4f);

        for (size_t p = 0; p < definition.parts.size(); ++p) {
            const WeaponPart& part = definition.parts[p];
            // The parts come first, in order; skills may add pieces after them.
            GameObject* piece = weapon->transform()->GetChild(static_cast<int>(p))->gameObject();
            EXPECT_EQ(piece->name(), part.name);
            // The boot's kicking part counts as its fighter's body on killing surfaces: it sits on the
            // side's skill layer.
            const int hurting = weapon->name() == "boot" ? FighterPrefab::kSkillLayer1 : FighterPrefab::kSideLayer1;
            EXPECT_EQ(piece->layer(), part.hurts ? hurting : FighterPrefab::kSecondLayer1) << part.name;
            EXPECT_EQ(piece->CompareTag("arme"), part.hurts) << part.name;
            EXPECT_NE(piece->GetComponent<Collider2D>(), nullptr) << part.name;
            auto* sprite = piece->GetComponent<SpriteRenderer>();
            ASSERT_NE(sprite, nullptr) << part.name;
            EXPECT_EQ(sprite->sortingLayerOrder, 10) << part.name;
            // Both sides are booleans: a part over the hand needs an order equal to or above the
            // hand's, any other part a lower one. With the hand at 5, that means 5 or more against
            // 4 or less.
            EXPECT_EQ(sprite->sortingOrder < handOrder, !part.overHand) << part.name;
        }
    }
}

// Both fighters stand upright at spawn, so fighter 2's weapon must be fighter 1's mirrored about
// the grip, collider by collider.
TEST_F(WeaponTest, FighterTwoHoldsTheMirrorImage) {
    Character* one = AddArmedFighter(false, -5);
    Character* two = AddArmedFighter(true, 5);
    for (int i = 1; i < WeaponCount(); ++i) {
        one->SetWeapon(i);
        two->SetWeapon(i);
        // No physics step runs between showing the weapons and reading their bounds, so the
        // pending changes are pushed into the physics world by hand.
        Physics2D::world().SyncPending();
        GameObject* left = WeaponObject(one, i);
        GameObject* right = WeaponObject(two, i);
        SCOPED_TRACE(left->name());
        Vector2 gripLeft = left->GetComponent<WeaponGrip>()->HandGripPoint();
        Vector2 gripRight = right->GetComponent<WeaponGrip>()->HandGripPoint();
        for (int p = 0; p < static_cast<int>(WeaponCatalog::All()[static_cast<size_t>(i)].parts.size()); ++p) {
            Bounds2D a = left->transform()->GetChild(p)->gameObject()->GetComponent<Collider2D>()->bounds();
            Bounds2D b = right->transform()->GetChild(p)->gameObject()->GetComponent<Collider2D>()->bounds();
            ASSERT_FALSE(a.IsEmpty());
            // Mirroring swaps left and right, so one side's minimum is matched with the other's
            // maximum. With grips at -4 and 4, a collider from -4.5 to -3 must appear from 3 to
            // 4.5: both differences are -1 here and 0.5 on the next line. Height is compared
            // unswapped.
            EXPECT_NEAR(b.min.x - gripRight.x, gripLeft.x - a.max.x, 2e-3f);
            EXPECT_NEAR(b.max.x - gripRight.x, gripLeft.x - a.min.x, 2e-3f);
            EXPECT_NEAR(b.min.y - gripRight.y, a.min.y - gripLeft.y, 2e-3f);
            EXPECT_NEAR(b.max.y - gripRight.y, a.max.y - gripLeft.y, 2e-3f);
        }
        EXPECT_TRUE(right->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>()->flipX);
        const int otherSide = left->name() == "boot" ? FighterPrefab::kSkillLayer2 - FighterPrefab::kSkillLayer1
                                                     : FighterPrefab::kSideLayer2 - FighterPrefab::kSideLayer1;
        EXPECT_EQ(right->transform()->GetChild(0)->gameObject()->layer(),
                  left->transform()->GetChild(0)->gameObject()->layer() + otherSide);
    }
}

} // namespace
} // namespace vf::test
