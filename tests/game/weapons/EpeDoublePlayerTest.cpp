/*
 * Checks a sword that is steered with the left stick and shoves what it strikes according to the
 * target's tag. The swords and their targets are bare bodies without gravity, so they move only by
 * the stick, their starting speed or a contact. AddEpe builds a sword and Throw sends a tagged
 * body at it. The strike test runs two such pairs side by side, one sword with no shove strength,
 * to tell the shove from the plain bounce.
 */
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/thrust/EpeDoublePlayer.h"

namespace vf::test {
namespace {

// Practice swords on free bodies without gravity, far above the ground.
class EpeDoublePlayerTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Physics2D::SetGravity({0, 0});
    }
    // A negative chocpower keeps the sword's own.
    EpeDoublePlayer* AddEpe(Vector2 at, float chocpower = -1) {
        // The scope lasts until the return, so the body, strength and sparks are all assigned
        // before it closes.
        BuildScope scope;
        GameObject* go = GameObject::Create("Epe");
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* epe = go->AddComponent<EpeDoublePlayer>();
        epe->rb = body;
        if (chocpower >= 0) epe->chocpower = chocpower;
        GameObject* sparks = GameObject::Create("Sparks");
        // Hidden at first, so that finding them active later proves that a strike showed them.
        sparks->SetActive(false);
        epe->collision = sparks;
        return epe;
    }
    // A body with the given tag flying at the sword from the right.
    Rigidbody2D* Throw(Vector2 from, const char* tag) {
        GameObject* go = GameObject::Create(std::string("Target ") + tag);
        go->transform()->SetPosition({from.x, from.y, 0});
        go->SetTag(tag);
        auto* body = go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
        body->SetVelocity({-12, 0});
        return body;
    }
};

TEST_F(EpeDoublePlayerTest, WithActiveClearedItNeitherMovesNorRefills) {
    EpeDoublePlayer* epe = AddEpe({0, 50});
    Stick(StickSide::Left, {1, 0});
    Step(100);
    EXPECT_EQ(epe->rb->position(), (Vector2{0, 50}));
    EXPECT_EQ(epe->Propulsion, 0);
    EXPECT_EQ(epe->timeFirsAtt, 0);
    epe->active = true;
    Step(20);
    EXPECT_GT(epe->rb->position().x, 2.0f) << "steered along the left stick at its speed";
    // Exactly 20: the 100 steps before active was set added nothing.
    EXPECT_EQ(epe->timeFirsAtt, 20);
}

TEST_F(EpeDoublePlayerTest, EvenInactiveItShovesWhatItStrikesByItsTag) {
    for (const char* tag : {"membre", "tete", "pointfaible", "arme"}) {
        SCOPED_TRACE(tag);
        EpeDoublePlayer* plain = AddEpe({0, 50}, 0);
        // Ten units above the plain pair, so the two pairs cannot touch each other.
        EpeDoublePlayer* strong = AddEpe({0, 60});
        Rigidbody2D* a = Throw({2, 50}, tag);
        Rigidbody2D* b = Throw({2, 60}, tag);
        // The boxes start 2 - 0.25 - 0.2 = 1.55 apart, about 0.13 seconds of flight at 12 units
        // per second.
        Step(20);
        EXPECT_EQ(strong->rbautre, b);
        EXPECT_GT(b->velocity().x, a->velocity().x + 0.5f) << "the shove sends it back faster";
        if (std::string(tag) == "arme") {
            // A weapon clash takes the steering away for a while; it counts down only while active.
            EXPECT_GT(strong->choctime, 0);
            EXPECT_LE(strong->choctime, EpeDoublePlayer::kMaxChocTime);
        } else if (std::string(tag) != "pointfaible") {
            EXPECT_TRUE(strong->collision->activeSelf()) << "sparks at the contact";
            // The sword's box is 0.5 wide, so its right face, where the target lands, is at x =
            // 0.25.
            EXPECT_NEAR(strong->collision->transform()->position().x, 0.25f, 0.1f);
        }
        for (GameObject* go : {plain->gameObject(), strong->gameObject(), a->gameObject(), b->gameObject()})
            rt.Destroy(go);
        Step();
    }
}

} // namespace
} // namespace vf::test
