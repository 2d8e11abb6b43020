// The props that play along with the match: the breakable block and its knocks, the time bomb's
// count-down, and the shuttle that stops when the match ends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "arenas/props/MovibleObject.h"
#include "core/props/BlockDes.h"
#include "core/hits/Blast.h"
#include "core/props/StopMoveWhenGameEnd.h"
#include "core/props/TimeBomb.h"
#include "game/core/props/PropMatchFixture.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace vf {
namespace {

// Props are assembled by hand here, with the parts each one reaches for wired in, so a test can
// drive them without an arena. The clips are members of the fixture and handed over by address, so
// one set serves however many props a test makes.
class MatchProps : public test::PropMatchTest {
protected:
    BlockDes* Breakable() {
        GameObject* go = GameObject::Create("breakable");
        go->AddComponent<BoxCollider2D>();
        auto* block = go->AddComponent<BlockDes>();
        block->AppBlock = go->AddComponent<SpriteRenderer>();
        block->CoupArme1 = &knocks[0];
        block->CoupArme2 = &knocks[1];
        block->CoupArme3 = &knocks[2];
        // With Block true a hit is heard. The test of the muted block sets it false again before
        // the first Step.
        block->Block = true;
        return block;
    }
    // A bomb as the prop builder makes it: the count and the explosion are its children.
    TimeBomb* Bomb() {
        GameObject* go = GameObject::Create("time bomb");
        // Without gravity the bomb hangs where it was made for the half minute its count-down
        // takes.
        go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        go->AddComponent<SpriteRenderer>();
        auto* bomb = go->AddComponent<TimeBomb>();
        bomb->boomBeep = &beep;
        bomb->PowerAbility = &boom;
        GameObject* count = GameObject::Create("count", go->transform());
        count->AddComponent<TextMesh>();
        // The count starts hidden, so a test can tell from activeSelf when the count-down has
        // begun.
        count->SetActive(false);
        bomb->TimeBombe = count;
        bomb->Explosion = Blast::Build(go->transform(), Blast::BlastLook{});
        return bomb;
    }
    std::string Count(TimeBomb* bomb) const { return bomb->TimeBombe->GetComponent<TextMesh>()->text; }

    // The names are what the tests look for in the device's record of played sounds, so they must
    // stay distinct from one another.
    AudioClip knocks[3] = {Clip("block_hit1"), Clip("block_hit2"), Clip("block_hit3")};
    AudioClip beep = Clip("bomb_beep");
    AudioClip boom = Clip("bomb_blast");
};

// A hit costs 0.06 of a strength that starts at 1. Sixteen hits leave 1 - 0.96 = 0.04, and the
// seventeenth would take it to -0.02, which is why the block breaks there.
TEST_F(MatchProps, ABreakableBlockGreysWithEachWeaponHitAndBreaksOnTheSeventeenth) {
    BlockDes* block = Breakable();
    Step();
    GameObject* sword = GameObject::Create("sword");
    sword->SetTag("arme");
    for (int hit = 1; hit <= 16; ++hit) {
        SCOPED_TRACE(hit);
        // Cleared before the hit, so the single sound expected below is this hit's knock and not
        // an earlier one.
        device->ClearPlayed();
        block->OnCollisionEnter2D(TouchBy(sword));
        const float left = 1 - 0.06f * static_cast<float>(hit);
        EXPECT_NEAR(block->Hp, left, 1e-5f);
        // Strength is used directly as red, green and blue while alpha stays 1: after five hits
        // the tint is 0.7 grey, still opaque.
        EXPECT_EQ(block->AppBlock->color, (Color{block->Hp, block->Hp, block->Hp, 1}));
        ASSERT_EQ(device->Played().size(), 1u);
        // The nine letters shared by the three knock names are compared, so whichever of the three
        // is played will do.
        EXPECT_EQ(device->Played()[0].name.substr(0, 9), "block_hit");
        EXPECT_FLOAT_EQ(device->Played()[0].volume, block->Hp) << "quieter as it weakens";
    }
    EXPECT_TRUE(block->gameObject()->activeSelf());
    device->ClearPlayed();
    block->OnCollisionEnter2D(TouchBy(sword));
    EXPECT_FALSE(block->gameObject()->activeSelf());
    EXPECT_TRUE(device->Played().empty()) << "it breaks without a knock";
    // Disabled, it is whole again.
    EXPECT_EQ(block->Hp, 1);
    EXPECT_EQ(block->AppBlock->color, Color::White());
}

// The tag decides, not the layer: these objects sit on layer 8, where fighter 1's parts are, and
// still do no harm without "arme".
TEST_F(MatchProps, ABreakableBlockTakesNothingFromWhatIsNotAWeapon) {
    BlockDes* block = Breakable();
    Step();
    for (const char* tag : {"tete", "membre", "sol", "Untagged"}) {
        SCOPED_TRACE(tag);
        GameObject* other = GameObject::Create("other");
        other->SetTag(tag);
        other->SetLayer(8);
        block->OnCollisionEnter2D(TouchBy(other));
        EXPECT_EQ(block->Hp, 1);
    }
    EXPECT_TRUE(device->Played().empty());
    // Through the physics world: a weapon part falling on it counts, once per touch.
    Physics2D::SetGravity({0, -25});
    GameObject* sword = Ball({0, 2}, 11, "arme");
    sword->GetComponent<Rigidbody2D>()->SetGravityScale(1);
    Step(40);
    // One hit's worth, 1 - 0.06. A second hit during the 40 steps would leave 0.88 and fail here.
    EXPECT_NEAR(block->Hp, 0.94f, 1e-5f);
}

// Muting changes the sound alone: the hit still costs its 0.06.
TEST_F(MatchProps, ABreakableBlockKeepsQuietWhenItsSoundsAreOff) {
    BlockDes* block = Breakable();
    block->Block = false;
    Step();
    GameObject* sword = GameObject::Create("sword");
    sword->SetTag("arme");
    block->OnCollisionEnter2D(TouchBy(sword));
    EXPECT_NEAR(block->Hp, 0.94f, 1e-5f);
    EXPECT_TRUE(device->Played().empty());
}

TEST_F(MatchProps, ATimeBombCountsDown25To29BeepsFromThreeSecondsThenGoesOff) {
    std::vector<TimeBomb*> bombs;
    // If the five values from 25 to 29 are equally likely, twelve draws show fewer than three
    // different ones about once in 6,000 runs, so the check below seldom fails by chance.
    for (int i = 0; i < 12; ++i) bombs.push_back(Bomb());
    Step();
    std::set<int> counts;
    for (TimeBomb* bomb : bombs) {
        EXPECT_GE(bomb->timeToActivate, 25);
        EXPECT_LE(bomb->timeToActivate, 29);
        counts.insert(bomb->timeToActivate);
    }
    EXPECT_GE(counts.size(), 3u) << "drawn, not fixed";
    // Sounds counts beeps by clip name, whichever bomb made them, so these twelve have to go
    // before one bomb is timed.
    for (TimeBomb* bomb : bombs) rt.Destroy(bomb->gameObject());
    Step();

    TimeBomb* bomb = Bomb();
    Step();
    // Kept for the whole test. With 25, beeps come at 3, 4 and so on to 27 s, showing 24 down to
    // 0, which makes 25 beeps; the blast follows at 28 s.
    const int ticks = bomb->timeToActivate;
    RunSeconds(2.9);
    EXPECT_FALSE(bomb->TimeBombe->activeSelf()) << "no count before 3 s";
    EXPECT_EQ(Sounds("bomb_beep"), 0);
    RunSeconds(0.2);
    EXPECT_TRUE(bomb->TimeBombe->activeSelf());
    EXPECT_EQ(Count(bomb), std::to_string(ticks - 1));
    EXPECT_EQ(Sounds("bomb_beep"), 1);
    EXPECT_FLOAT_EQ(device->Played().back().volume, 0.7f);
    RunSeconds(1);
    EXPECT_EQ(Count(bomb), std::to_string(ticks - 2)) << "one a second";
    // Reaches about 2.1 + ticks seconds in all, just past the last beep: 27.1 s for a count of 25,
    // with the blast still 0.9 s away.
    RunSeconds(static_cast<double>(ticks) - 2);
    EXPECT_EQ(Count(bomb), "0");
    EXPECT_EQ(Sounds("bomb_beep"), ticks);
    EXPECT_FALSE(bomb->Explosion->activeSelf());
    EXPECT_EQ(Sounds("bomb_blast"), 0);

    RunSeconds(1);
    EXPECT_EQ(Sounds("bomb_beep"), ticks) << "no beep more";
    EXPECT_TRUE(bomb->Explosion->activeSelf());
    EXPECT_EQ(Sounds("bomb_blast"), 1);
    EXPECT_EQ(Count(bomb), "");
    // The bomb's object stays, since the explosion is its child and has to be seen; instead the
    // body is frozen and the picture and collider are switched off.
    EXPECT_EQ(bomb->rb->constraints(), RigidbodyConstraints2D::FreezeAll);
    EXPECT_FALSE(bomb->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(bomb->GetComponent<Collider2D>()->enabled());
    // The call keeps coming: each second the spot erupts again.
    RunSeconds(1);
    EXPECT_EQ(Sounds("bomb_blast"), 2);
    EXPECT_TRUE(bomb->Explosion->activeSelf()) << "its blast had faded and went off again";
}

TEST_F(MatchProps, ATimeBombStaysQuietOnceTheMatchIsOver) {
    TimeBomb* bomb = Bomb();
    Step();
    RunSeconds(2.1 + bomb->timeToActivate); // the last beep, at 3 s and ticks - 1 more
    ASSERT_EQ(Count(bomb), "0");
    // Set in the gap between the beep that shows 0 and the blast due a second later, so the one
    // call under test is the one that would explode.
    match->STOP = true;
    RunSeconds(1);
    EXPECT_FALSE(bomb->Explosion->activeSelf());
    EXPECT_EQ(Sounds("bomb_blast"), 0);
    EXPECT_FALSE(bomb->GetComponent<SpriteRenderer>()->enabled()) << "it still leaves the field";
    EXPECT_EQ(bomb->rb->constraints(), RigidbodyConstraints2D::FreezeAll);
}

TEST_F(MatchProps, AShuttleStopsTheFirstFrameTheMatchIsOver) {
    GameObject* go = GameObject::Create("shuttle");
    auto* shuttle = go->AddComponent<MovibleObject>();
    shuttle->Moove1 = {1, 0};
    shuttle->time1Max = 1000;
    shuttle->timePauseMax = 1;
    auto* stop = go->AddComponent<StopMoveWhenGameEnd>();
    Step(10);
    // The test never sets moveObject: the component has found the shuttle beside it by itself.
    EXPECT_EQ(stop->moveObject, shuttle);
    const float moving = go->transform()->position().x;
    EXPECT_GT(moving, 0);
    match->STOP = true;
    // The stop has to come from the frame's own update. Were it left to the next physics step, the
    // shuttle could creep on and the exact comparison of positions below would fail.
    rt.Tick(0.001); // a frame without a physics step
    EXPECT_TRUE(stop->end);
    EXPECT_FALSE(shuttle->enabled());
    Step(10);
    EXPECT_EQ(go->transform()->position().x, moving);
    // Only the first time: a shuttle enabled again after that keeps going.
    shuttle->SetEnabled(true);
    // STOP is still true during these steps, so a check repeated each frame would switch the
    // shuttle off again.
    Step(10);
    EXPECT_TRUE(shuttle->enabled());
}

} // namespace
} // namespace vf
