// The arena blocks that react to a touch by themselves: the crumbling block and the flashing
// bounce block.
#include <gtest/gtest.h>

#include "arenas/props/blockrepul.h"
#include "arenas/props/chutebloc.h"
#include "game/arenas/props/PropTestFixture.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace vf {
namespace {

class BlockProps : public test::PropTest {
protected:
    chutebloc* Crumbling() {
        GameObject* go = GameObject::Create("crumbling");
        go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.3f});
        return go->AddComponent<chutebloc>();
    }
};

TEST_F(BlockProps, ACrumblingBlockStandsWholeUntilTouchedThenShrinksAwayOver351Steps) {
    chutebloc* block = Crumbling();
    Step(20);
    // Zero means untouched; once touched, the block keeps its remaining size in time.
    EXPECT_EQ(block->time, 0);
    const Vector3 whole = block->transform()->localScale();
    EXPECT_FLOAT_EQ(whole.x, 7.0592f);
    // The height follows the width at a fixed ratio, here 7.0592 / 2.96, or about 2.385.
    EXPECT_FLOAT_EQ(whole.y, 7.0592f / 2.96f);

    // The hook is called directly rather than through a real contact, so the exact step on which
    // the shrinking starts is known.
    block->OnCollisionEnter2D(TouchBy(GameObject::Create("anything")));
    EXPECT_FLOAT_EQ(block->time, 7.0592f);
    Step();
    EXPECT_FLOAT_EQ(block->transform()->localScale().x, 7.0592f) << "the first step shows the size it starts from";
    Step(99);
    const float time = block->time;
    // One step and 99 more take off 100 * 0.02 = 2, which leaves 5.0592.
    EXPECT_NEAR(time, 7.0592f - 100 * 0.02f, 1e-4f);
    // Touched again while shrinking: it goes on from where it is.
    block->OnCollisionEnter2D(TouchBy(GameObject::Create("again")));
    // A second touch must not load the full size again, or a block touched repeatedly would never
    // go away.
    EXPECT_EQ(block->time, time);
    // A step shows the size before it takes its 0.02 off, so the picture lags one step behind
    // time: the width is 5.0792 while time is already 5.0592.
    EXPECT_NEAR(block->transform()->localScale().y, (time + 0.02f) / 2.96f, 1e-4f);
    // This makes 350 steps, with 7.0592 - 7 = 0.0592 left, still above the limit of 0.05. The next
    // step leaves 0.0392 and switches the block off.
    Step(250);
    EXPECT_TRUE(block->gameObject()->activeSelf());
    Step();
    EXPECT_FALSE(block->gameObject()->activeSelf()) << "gone on the 351st step, below 0.05";
}

TEST_F(BlockProps, ACrumblingBlockStartsOnARealTouchAndIsWholeAgainWhenReused) {
    Physics2D::SetGravity({0, -25});
    chutebloc* block = Crumbling();
    GameObject* ball = Ball({0, 2.5f}, 8, "membre");
    // Ball makes bodies that ignore gravity, so this one has to be given its weight to fall.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(1);
    // Long enough for the ball to land, yet far short of the 351 steps after which the block would
    // be gone.
    Step(40);
    EXPECT_GT(block->time, 0) << "the ball landed on it";
    EXPECT_LT(block->transform()->localScale().x, 7.0592f);
    // A pooled block dropped again is whole and untouched.
    block->gameObject()->SetActive(false);
    block->gameObject()->SetActive(true);
    EXPECT_EQ(block->time, 0);
    EXPECT_FLOAT_EQ(block->transform()->localScale().x, 7.0592f);
}

TEST_F(BlockProps, AReusedFallingBlockComesBackAtRest) {
    GameObject* go = GameObject::Create("falling block");
    auto* body = go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    go->AddComponent<chutebloc>();
    body->SetVelocity({3, -12});
    go->SetActive(false);
    go->SetActive(true);
    // No step runs after the block is switched back on, so gravity cannot add any speed and the
    // comparison can be exact.
    EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
}

TEST_F(BlockProps, ABounceBlockFlashesOnATouchAndFadesBackOver18Steps) {
    GameObject* go = GameObject::Create("bouncer");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    go->AddComponent<BoxCollider2D>();
    auto* block = go->AddComponent<blockrepul>();
    Step();
    // The test never sets Bloc; the component has found the sprite on its own object by now.
    EXPECT_EQ(block->Bloc, sprite) << "its own sprite";
    block->OnCollisionEnter2D(TouchBy(GameObject::Create("anything")));
    EXPECT_EQ(sprite->color, (Color{0.29296875f, 1, 25, 1}));
    int fading = 0;
    // Counts the steps that still change green and leaves at the first that does not; the limit of
    // 40 ends the loop if the fade never stops.
    for (float last = 1; fading < 40; ++fading) {
        Step();
        if (sprite->color.g == last) break;
        EXPECT_NEAR(sprite->color.g, last - 0.05f, 1e-5f);
        last = sprite->color.g;
    }
    // After 17 steps green is 1 - 17 * 0.05 = 0.15, still above 0.1484375, so an 18th step takes
    // it to 0.1, where it stays.
    EXPECT_EQ(fading, 18);
    EXPECT_NEAR(block->colorIntensity, 0.1f, 1e-5f) << "it rests at the first step at or below 0.1484375";
    // Red and blue keep their flash values; green alone carries the fade.
    EXPECT_EQ(sprite->color.r, 0.29296875f);
    EXPECT_EQ(sprite->color.b, 25);
}

} // namespace
} // namespace vf
