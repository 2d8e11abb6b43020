// Real contacts in the physics world between weapon parts and a fighter's body parts: every body
// part, the shins included, takes the other side's hits, a fighter's own weapon never touches any
// of its parts, and the skill and pass-through layers meet whom they should.
#include "RigFixture.h"
#include "core/hits/CollisionWeapon.h"
#include "core/match/barre.h"
#include "platform/physics/Collision2D.h"

namespace vf::test {
namespace {

// Counts the contacts its object makes.
struct ContactCount : Component {
    std::vector<std::string> touched;
    void OnCollisionEnter2D(const Collision2D& c) override { touched.push_back(c.gameObject->name()); }
};

class BodyPartContacts : public RigTest {
protected:
    // A blade of fighter 1's side (layer 8, hurting only fighter 2's side) thrown at the middle of
    // `target`'s collider from one unit to its left, with gravity off so it flies straight.
    GameObject* ThrowBladeAt(GameObject* target, barre* victimBar) {
        Vector2 at = target->GetComponent<Collider2D>()->bounds().Center();
        GameObject* blade = GameObject::Create("blade");
        blade->SetLayer(FighterPrefab::kSideLayer1);
        blade->SetTag("arme");
        blade->transform()->SetPosition({at.x - 1.0f, at.y, 0});
        auto* body = blade->AddComponent<Rigidbody2D>();
        body->SetMass(1);
        body->SetGravityScale(0);
        body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
        blade->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.1f});
        auto* weapon = blade->AddComponent<CollisionWeapon>();
        weapon->BlueObject = true;
        weapon->AutreJoueur = victimBar;
        weapon->DAMAGE = 0.1f;
        blade->AddComponent<ContactCount>();
        body->SetVelocity({25, 0});
        return blade;
    }

    barre* Bar() {
        GameObject* holder = GameObject::Create("Bar");
        auto* bar = holder->AddComponent<barre>();
        holder->SetActive(false); // only hits change it
        return bar;
    }
};

TEST_F(BodyPartContacts, EveryBodyPartOfTheOtherSideTakesAHit) {
    for (const char* part : {"Pied1", "Pied2", "Cuisse1", "Corps2", "Tete"}) {
        SCOPED_TRACE(part);
        Character* target = AddFighter(true, 8);
        Step(30); // standing
        barre* bar = Bar();
        Character* other = target;
        GameObject* limb = nullptr;
        for (GameObject* p : {other->Pied1, other->Pied2, other->Cuisse1, other->Corps2, other->Tete})
            if (p->name() == part) limb = p;
        ASSERT_NE(limb, nullptr);
        EXPECT_EQ(limb->layer(), FighterPrefab::kSideLayer2) << "a body part sits on its side's first layer";
        GameObject* blade = ThrowBladeAt(limb, bar);
        Step(8);
        const auto& touched = blade->GetComponent<ContactCount>()->touched;
        ASSERT_FALSE(touched.empty());
        EXPECT_EQ(touched.front(), part) << "the blade met the part it was thrown at first";
        EXPECT_LT(bar->Hp, 1.0f) << "the contact hurt";
        rt.Destroy(blade);
        rt.Destroy(target->gameObject());
        Step();
    }
}

TEST_F(BodyPartContacts, AFightersOwnWeaponPartsNeverTouchItsBody) {
    Character* fighter = AddFighter(false, -8);
    Step(30);
    for (int layer : {FighterPrefab::kSideLayer1, FighterPrefab::kSecondLayer1}) {
        SCOPED_TRACE(layer);
        GameObject* blade = ThrowBladeAt(fighter->Pied1, Bar());
        blade->SetLayer(layer);
        Step(20);
        for (const std::string& name : blade->GetComponent<ContactCount>()->touched)
            EXPECT_TRUE(name == "Ground") << "touched its own fighter's " << name;
        rt.Destroy(blade);
        Step();
    }
}

// What a side's skill sends out passes through its own fighter and hits the other; a fighter on
// the pass-through layer (a ghost) is met by neither side's weapons, nor by what skills send out.
TEST_F(BodyPartContacts, SkillLayersMeetOnlyTheOtherSideAndThePassThroughLayerNeitherSide) {
    struct Case {
        const char* what;
        int bladeLayer;
        bool targetTwo;   // the fighter thrown at
        int targetLayer;  // the layer its parts are put on (0: their own)
        bool touches;
    } cases[] = {
        {"fighter 1's skill layer at fighter 1", FighterPrefab::kSkillLayer1, false, 0, false},
        {"fighter 1's skill layer at fighter 2", FighterPrefab::kSkillLayer1, true, 0, true},
        {"fighter 2's skill layer at fighter 2", FighterPrefab::kSkillLayer2, true, 0, false},
        {"fighter 2's skill layer at fighter 1", FighterPrefab::kSkillLayer2, false, 0, true},
        {"fighter 1's weapon at a ghost", FighterPrefab::kSideLayer1, true, FighterPrefab::kPassThroughLayer, false},
        {"fighter 2's weapon at a ghost", FighterPrefab::kSideLayer2, false, FighterPrefab::kPassThroughLayer, false},
        {"fighter 1's skill layer at a ghost", FighterPrefab::kSkillLayer1, true, FighterPrefab::kPassThroughLayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character* target = AddFighter(c.targetTwo, 8);
        Step(30);
        if (c.targetLayer)
            for (GameObject* p : {target->Pied1, target->Pied2, target->Cuisse1, target->Cuisse2, target->Corps1,
                                  target->Corps2, target->Tete, target->Bras1, target->Bras2, target->main1, target->main2})
                p->SetLayer(c.targetLayer);
        GameObject* blade = ThrowBladeAt(target->Corps2, Bar());
        blade->SetLayer(c.bladeLayer);
        Step(8);
        bool touched = false;
        for (const std::string& name : blade->GetComponent<ContactCount>()->touched) touched |= name != "Ground";
        EXPECT_EQ(touched, c.touches);
        if (c.targetLayer) {
            Step(40);
            EXPECT_GT(target->Pied1->GetComponent<Collider2D>()->bounds().min.y, -0.3f) << "a ghost still stands on the ground";
        }
        rt.Destroy(blade);
        rt.Destroy(target->gameObject());
        Step();
    }
}

} // namespace
} // namespace vf::test
