// The lunge and leap weapons' own rules: the axe's leap, layers and rocks, the shield's two skills
// and its sign, the boot's live kick and blast, the gloves' reload, vanishing gloves and fists.
#include <gtest/gtest.h>

#include "ReloadFixture.h"
#include "core/rig/FighterPrefab.h"
#include "core/rig/Jambe.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/lunge/Boot.h"
#include "weapons/lunge/Bouclier.h"
#include "weapons/lunge/Gauntlet.h"
#include "weapons/lunge/Hache.h"
#include "weapons/lunge/Montagne.h"

namespace vf::test {
namespace {

// Checks these weapons in two ways: by playing them through the stick and the physics steps, or by
// writing their counters and flags and calling their contact callbacks by hand. In the first way
// Ready builds and arms a fighter, Release spends two steps, and the tests then step on and look
// at layers, colours, velocities and pooled objects. Counters run down by one a step, so the step
// counts in the tests are exact and an added Step moves every later check. Tests that take both
// sides in turn destroy the first fighter and step once before they build the second.
constexpr Color kCyan{0, 1, 1}, kYellow{1, 1, 0};

class LungeTest : public ReloadTest {
protected:
    // A clip that can be told apart by name, which is how Sounds counts what the silent device
    // played. The samples only make it non-empty. Weapons are handed its address, so the caller
    // must keep it alive while they may play it.
    AudioClip Named(const char* name) {
        AudioClip clip;
        clip.name = name;
        clip.samples.assign(100, 1);
        return clip;
    }
    // Looks the ground up by its object name and uses the result unchecked, so the scene must
    // already hold it.
    static Collider2D* Ground() { return GameObject::Find("Ground")->GetComponent<Collider2D>(); }
    // Counts the pool's objects in use: an active one is out, an inactive one is free to be taken.
    static int Out(const std::vector<Ref<GameObject>>& pool) {
        int n = 0;
        for (GameObject* go : pool) n += go->activeSelf() ? 1 : 0;
        return n;
    }
};

// The rule on the axe's head trigger, contact by contact: the counter, the tag, one rock a skill.
TEST_F(LungeTest, TheAxeRaisesARockOnlyFromTheFirstGroundContactOnceTheLeapIsUnderWay) {
    AudioClip rock = Named("rock");
    Ready("axe");
    auto* axe = weapon->GetComponent<Hache>();
    axe->PowerAbility = &rock;
    GameObject* wall = GameObject::Create("Wall");
    wall->SetTag("mur");
    auto* wallCollider = wall->AddComponent<BoxCollider2D>();
    GameObject* bouncy = GameObject::Create("Bouncy");
    bouncy->SetTag("rebond");
    auto* bouncyCollider = bouncy->AddComponent<BoxCollider2D>();
    // The counter runs down from 270 after a release, so a rock may rise from 244 to 1, that is
    // from the 26th step on. Both edges are tested from either side: 245 against 244, and 1
    // against 0.
    struct Case {
        const char* what;
        int cooldown;
        Collider2D* other;
        bool rock;
    } cases[] = {
        {"the leap's first steps", 270, Ground(), false},
        {"the last step before it may", 245, Ground(), false},
        {"the first step it may", 244, Ground(), true},
        {"the smash", 220, Ground(), true},
        {"a bouncy surface", 200, bouncyCollider, true},
        {"the last step it may", 1, Ground(), true},
        {"ready again", 0, Ground(), false},
        {"a wall", 200, wallCollider, false},
    };
    // The device's record is not cleared between rows, so the expected count is a running total: 1
    // after the row at 244, 2 after the smash, 4 at the end.
    int sounds = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with no rock out and the skill's contact not yet used. No step runs
        // inside the loop, so the counter stays at the row's value for both contacts.
        for (GameObject* r : axe->Montagne) r->SetActive(false);
        axe->Impact = false;
        axe->Cooldown = c.cooldown;
        axe->OnTriggerEnter2D(c.other);
        EXPECT_EQ(Out(axe->Montagne), c.rock ? 1 : 0);
        EXPECT_EQ(axe->Impact, c.rock);
        sounds += c.rock ? 1 : 0;
        EXPECT_EQ(Sounds("rock"), sounds);
        // Impact is now set for the rows that raised a rock, and that alone must stop this second
        // contact. A second sound here would show up in the next row's running total.
        axe->OnTriggerEnter2D(c.other);
        EXPECT_EQ(Out(axe->Montagne), c.rock ? 1 : 0) << "one rock a skill";
    }
}

TEST_F(LungeTest, RocksStandOnTheGroundAndGoBackToTheirPoolAfterTheirTime) {
    Ready("axe");
    auto* axe = weapon->GetComponent<Hache>();
    ASSERT_EQ(axe->Montagne.size(), 3u);
    // Four contacts against a pool of three. Impact and the counter are put back on each pass, so
    // that an empty pool is the only thing that can stop the fourth.
    for (int i = 0; i < 4; ++i) {
        axe->Impact = false;
        axe->Cooldown = 100;
        axe->OnTriggerEnter2D(Ground());
        Step();
    }
    EXPECT_EQ(Out(axe->Montagne), 3) << "the fourth finds none free";
    // The last pass cleared the flag before its contact, so finding it still false shows that a
    // contact without a free rock does not use up the skill's one rock.
    EXPECT_FALSE(axe->Impact) << "and raises nothing";
    GameObject* rock = axe->Montagne[0];
    EXPECT_NEAR(rock->transform()->position().y, 0, 0.05f) << "its base on the ground";
    EXPECT_EQ(rock->layer(), FighterPrefab::kSkillLayer1);
    // Time for the growth to end before the size is measured. The final height is the product of
    // the two growth fields, and the width is that height divided by rationTaille.
    Step(30);
    auto* grow = rock->GetComponent<Montagne>();
    const float height = grow->Maxtaille * grow->rationGrossi;
    EXPECT_NEAR(rock->transform()->localScale().y, height, 0.02f) << "settled";
    EXPECT_NEAR(rock->transform()->localScale().x, height / grow->rationTaille, 0.02f);
    Step(400);
    EXPECT_EQ(Out(axe->Montagne), 0);
    EXPECT_EQ(rock->transform()->localScale(), (Vector3{})) << "back to nothing";
    // With the pool full again, a fresh contact must find a rock; one that was never given back
    // would leave the count at 0.
    axe->Impact = false;
    axe->Cooldown = 100;
    axe->OnTriggerEnter2D(Ground());
    EXPECT_EQ(Out(axe->Montagne), 1) << "taken again";
}

TEST_F(LungeTest, TheAxeLeapsOnItsSidesSkillLayerAndComesBackToItsOwn) {
    struct Case {
        bool two;
        int head, handle, skill;
    };
    for (Case c : {Case{false, 8, 9, 18}, Case{true, 11, 12, 19}}) {
        SCOPED_TRACE(c.two ? "fighter 2" : "fighter 1");
        Ready("axe", c.two);
        auto* axe = weapon->GetComponent<Hache>();
        GameObject* head = weapon->transform()->Find("head")->gameObject();
        GameObject* handle = weapon->transform()->Find("handle")->gameObject();
        Step(40); // standing
        // Taken once the fighter has come to rest, as both later height checks are relative to it:
        // more than 1.5 above while leaping, less than 1.0 above once back.
        const float standing = Chest(fighter).y;
        Release({0, 1});
        EXPECT_EQ(head->layer(), c.skill);
        EXPECT_EQ(handle->layer(), c.skill);
        EXPECT_TRUE(HasFlag(axe->Corps->constraints(), RigidbodyConstraints2D::FreezeRotation));
        EXPECT_EQ(axe->symboleUlt2->color, Color::White());
        // The counter goes from 270 to 251 here, still above the 244 at which ground contacts
        // begin to raise rocks.
        Step(19);
        EXPECT_GT(Chest(fighter).y, standing + 1.5f) << "thrown up";
        while (axe->Cooldown > Hache::kBackAt) Step();
        EXPECT_EQ(head->layer(), c.head);
        EXPECT_EQ(handle->layer(), c.handle);
        EXPECT_FALSE(HasFlag(axe->Corps->constraints(), RigidbodyConstraints2D::FreezeRotation));
        EXPECT_LT(Chest(fighter).y, standing + 1.0f) << "brought down again";
        while (axe->Cooldown > 0) Step();
        EXPECT_EQ(axe->symboleUlt2->color, c.two ? kYellow : kCyan);
        rt.Destroy(fighter->gameObject());
        MatchStats::Reset();
        Step();
    }
}

TEST_F(LungeTest, TheShieldsSignAlwaysTellsWhichSkillTheNextReleaseFires) {
    Ready("shield");
    auto* shield = weapon->GetComponent<Bouclier>();
    int bashes = 0, waves = 0;
    // Power is only read here, so the shield itself settles which skill comes next. The counts
    // after the loop require at least one of each kind in the twelve.
    for (int skill = 0; skill < 12; ++skill) {
        const Color expected = shield->Power == Bouclier::kShockWave ? Color{1, 0, 0} : kCyan;
        EXPECT_EQ(shield->symboleUlt->color, expected) << "skill " << skill;
        (shield->Power == Bouclier::kShockWave ? waves : bashes)++;
        // Noted before the release, because the next skill may be chosen only when the reload
        // ends; an earlier change would leave the sign and the skill out of step.
        const int power = shield->Power;
        Release();
        EXPECT_EQ(shield->symboleUlt->color, (Color{0.7f, 0.7f, 0.7f}));
        EXPECT_EQ(shield->Power, power) << "kept until the reload ends";
        while (shield->Cooldown > 0) Step();
    }
    EXPECT_GT(bashes, 0);
    EXPECT_GT(waves, 0);
}

TEST_F(LungeTest, AShockWaveFliesOffTheShieldsFaceAndLeavesTheShieldAsItWas) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "fighter 2" : "fighter 1");
        Ready("shield", two);
        auto* shield = weapon->GetComponent<Bouclier>();
        // Forces the skill under test, whichever one the shield had lined up.
        shield->Power = Bouclier::kShockWave;
        const Vector3 scale = weapon->transform()->localScale();
        const float drag = shield->rb->linearDrag();
        Release();
        GameObject* wave = shield->Shockwave;
        ASSERT_TRUE(wave->activeSelf());
        // The shield's right axis turned by its facing, so one check serves both sides. With the
        // axis at (1, 0), facing -1 and a wave moving at (-20, 0), the dot product is 20.
        const Vector2 face = shield->rb->transform()->right() * shield->facing;
        EXPECT_GT(Vector2::Dot(wave->GetComponent<Rigidbody2D>()->velocity(), face), 15) << "along the shield's face";
        // Scale, drag and torso constraints are what a bash changes for a while. Checking them
        // after each step catches a change that is undone before the end.
        for (int step = 0; step < 100; ++step) {
            Step();
            ASSERT_EQ(weapon->transform()->localScale(), scale);
            ASSERT_EQ(shield->rb->linearDrag(), drag);
            ASSERT_EQ(shield->Corps->constraints(), RigidbodyConstraints2D::None);
        }
        EXPECT_FALSE(wave->activeSelf()) << "back in its pool";
        rt.Destroy(fighter->gameObject());
        MatchStats::Reset();
        Step();
    }
}

TEST_F(LungeTest, ABashChargesUprightFor50StepsAndTheShieldIsItselfAgain80StepsOn) {
    Ready("shield");
    auto* shield = weapon->GetComponent<Bouclier>();
    shield->Power = Bouclier::kBash;
    const Vector3 scale = weapon->transform()->localScale();
    const float drag = shield->rb->linearDrag();
    // A hold of the torso's height that is not the shield's own is not the shield's to let go.
    shield->Corps->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    Release({1, 0});
    EXPECT_NEAR(weapon->transform()->localScale().x, scale.x * Bouclier::kBashScale, 1e-5f);
    EXPECT_EQ(shield->rb->linearDrag(), Bouclier::kBashDrag);
    for (Rigidbody2D* body : {shield->rb.Get(), shield->Bras.Get(), shield->avantBras.Get(), shield->Corps.Get()})
        EXPECT_TRUE(HasFlag(body->constraints(), RigidbodyConstraints2D::FreezeRotation));
    // Measured after the release, so only the distance covered during the charge counts.
    const float start = shield->rb->position().x;
    Step(49);
    EXPECT_GT(shield->rb->position().x, start + 5) << "charging along the push";
    // The 50th step since the release: the shield and both arm parts lose their hold together.
    Step();
    for (Rigidbody2D* body : {shield->rb.Get(), shield->Bras.Get(), shield->avantBras.Get()})
        EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::None) << "50 steps";
    // Only the rotation hold that the bash added is taken off; the height hold set before the
    // release must outlive it.
    EXPECT_EQ(shield->Corps->constraints(), RigidbodyConstraints2D::FreezePositionY);
    // Brings the count to 79, the last step at the bash's size. The bodies were let go at 50, so
    // size and drag end 30 steps later than the holds.
    Step(29);
    EXPECT_NEAR(weapon->transform()->localScale().x, scale.x * Bouclier::kBashScale, 1e-5f);
    Step();
    EXPECT_EQ(weapon->transform()->localScale(), scale) << "80 steps";
    EXPECT_EQ(shield->rb->linearDrag(), drag);
    // The match's end pins the fighters; the shield, whose next skill may be a bash again, leaves them so.
    shield->Corps->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    // Ends 110 steps after the release, well past both of the bash's own endings, so neither may
    // run again and undo the pin.
    Step(30);
    EXPECT_EQ(shield->Corps->constraints(), RigidbodyConstraints2D::FreezeAll);
}

class BootTest : public LungeTest {
protected:
    // The base set-up comes first, as it creates the sound device and the scene. The clips are
    // members so that they last through the whole test body.
    void SetUp() override {
        LungeTest::SetUp();
        kick = Named("kick");
        blast = Named("blast");
    }
    // The Boot component is looked for among the children too, since it need not sit on the weapon
    // object that Ready returns.
    Boot* ReadyBoot(bool two = false) {
        Ready("boot", two);
        auto* boot = weapon->GetComponentInChildren<Boot>();
        boot->PowerAbility = &kick;
        boot->PowerAbilityExplosion = &blast;
        return boot;
    }
    // A collision with one contact at the given point, enough to call the boot's callback without
    // making two bodies meet.
    static Collision2D At(Vector2 point) {
        Collision2D c;
        c.contacts.push_back({point, {0, 1}, 0});
        return c;
    }
    AudioClip kick, blast;
};

TEST_F(BootTest, TheBootIsOnItsSidesSkillLayerAndTheLegsSwingFast) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "fighter 2" : "fighter 1");
        Boot* boot = ReadyBoot(two);
        EXPECT_EQ(boot->gameObject()->name(), "boot");
        EXPECT_EQ(boot->gameObject()->layer(), two ? FighterPrefab::kSkillLayer2 : FighterPrefab::kSkillLayer1);
        EXPECT_EQ(fighter->Cuisse1->GetComponent<Jambe>()->revSpeed, Boot::kLegSwing);
        EXPECT_EQ(boot->TrailYOYO->startColor, two ? kYellow : kCyan);
        // The stats are left alone, as this test releases nothing and counts no skills.
        rt.Destroy(fighter->gameObject());
        Step();
    }
}

TEST_F(BootTest, AKickIsLiveUntilItsFirstContactWhichBlowsUpOnce) {
    Boot* boot = ReadyBoot();
    // Read before the push, so that the check is on the speed the kick adds, whatever the leg was
    // doing.
    const float before = boot->rb->velocity().y;
    Release();
    EXPECT_TRUE(boot->GoOn);
    EXPECT_GT(boot->rb->velocity().y, before + 20) << "kicked straight up";
    EXPECT_EQ(boot->TrailYOYO->startColor, Color::White());
    EXPECT_EQ(Sounds("kick"), 1);
    // Contacts are reported a little off the boot's centre: the blast is on the boot.
    const Vector2 bootAt = boot->transform()->position().xy();
    // The contact is about 0.36 from the boot's centre, far beyond the 1e-5 allowed below, so a
    // blast placed at the contact point would fail.
    boot->OnCollisionEnter2D(At(bootAt + Vector2{0.3f, -0.2f}));
    EXPECT_FALSE(boot->GoOn);
    ASSERT_TRUE(boot->ExplosionYoyo->activeSelf());
    EXPECT_LT(Vector2::Distance(boot->ExplosionYoyo->transform()->position().xy(), bootAt), 1e-5f) << "on the boot";
    EXPECT_FLOAT_EQ(boot->ExplosionYoyo->transform()->eulerZ(), boot->transform()->eulerZ());
    EXPECT_EQ(Sounds("blast"), 1);
    Step();
    EXPECT_TRUE(boot->KnockBack->activeSelf()) << "the shove goes with the blast";
    const Vector3 blastAt = boot->ExplosionYoyo->transform()->position();
    // The kick is spent by now, so this distant contact must neither sound nor move the blast that
    // is still showing.
    boot->OnCollisionEnter2D(At({3, 2}));
    EXPECT_EQ(Sounds("blast"), 1) << "a second contact does nothing";
    EXPECT_EQ(boot->ExplosionYoyo->transform()->position(), blastAt);
    Step(5);
    EXPECT_FALSE(boot->KnockBack->activeSelf()) << "a short shove";
    Step(40);
    EXPECT_FALSE(boot->ExplosionYoyo->activeSelf()) << "back in its pool";
}

TEST_F(BootTest, NoBlastOnceTheReloadHasEndedNorWhileTheLastOneShows) {
    Boot* boot = ReadyBoot();
    Release();
    while (boot->Cooldown > 0) Step();
    EXPECT_FALSE(boot->GoOn) << "no longer live";
    EXPECT_EQ(boot->TrailYOYO->startColor, kCyan);
    // The kick ran out with no contact setting it off. The zero count below covers the whole
    // reload as well as this late contact.
    boot->OnCollisionEnter2D(At({0, 1}));
    EXPECT_FALSE(boot->ExplosionYoyo->activeSelf());
    EXPECT_EQ(Sounds("blast"), 0);

    // A blast still showing is not restarted.
    boot->ExplosionYoyo->transform()->SetPosition({5, 5, 0});
    boot->ExplosionYoyo->SetActive(true);
    // Made live by hand, so that only the blast already showing can hold back a new one. The
    // contact still uses up the kick, and the blast staying at (5, 5) shows it was not placed
    // anew.
    boot->GoOn = true;
    boot->OnCollisionEnter2D(At({0, 1}));
    EXPECT_FALSE(boot->GoOn);
    EXPECT_LT(Vector2::Distance(boot->ExplosionYoyo->transform()->position().xy(), {5, 5}), 1e-5f);
    EXPECT_EQ(Sounds("blast"), 0);
}

TEST_F(LungeTest, TheFistsFlyAtStep119FromVanishedGlovesThatComeBackAt80) {
    Ready("gloves");
    auto* gloves = weapon->GetComponent<Gauntlet>();
    GameObject* other = gloves->AutreGloves;
    EXPECT_EQ(other->GetComponent<HingeJoint2D>()->connectedBody(), fighter->main1->GetComponent<Rigidbody2D>())
        << "the other glove is on the other hand";
    Collider2D* ownCollider = gloves->imageGant->GetComponent<Collider2D>();
    Collider2D* otherCollider = other->GetComponent<Collider2D>();
    Release({1, 0});
    // One below the full length, because the step that fires the skill already counts as its
    // first.
    EXPECT_EQ(gloves->UltTime, Gauntlet::kSkillSteps - 1) << "counting from the release";
    EXPECT_EQ(gloves->imageGant->color, Color::Black());
    EXPECT_EQ(gloves->autreImageGant->color, Color::Black());
    // Stops one count short of the throw, so that the single step after the loop is the one on
    // which the fists must appear and Propulse1 must go out.
    while (gloves->UltTime > Gauntlet::kFistsFlyAt + 1) {
        Step();
        ASSERT_TRUE(gloves->Propulse1->activeSelf());
    }
    Step();
    for (GameObject* fist : {gloves->PunchJet1.Get(), gloves->PunchJet2.Get()}) {
        ASSERT_TRUE(fist->activeSelf());
        EXPECT_GT(fist->GetComponent<Rigidbody2D>()->velocity().x, 10) << "along the push";
    }
    EXPECT_FALSE(gloves->Propulse1->activeSelf());
    // Checks before stepping, so it covers each count from the throw down to one above the return.
    // The loop leaves on the return count itself, where images and colliders must be on again.
    while (gloves->UltTime > Gauntlet::kGlovesBackAt) {
        ASSERT_FALSE(gloves->imageGant->enabled());
        ASSERT_FALSE(gloves->autreImageGant->enabled());
        ASSERT_FALSE(ownCollider->enabled()) << "cannot hit";
        ASSERT_FALSE(otherCollider->enabled());
        Step();
    }
    EXPECT_TRUE(gloves->imageGant->enabled());
    EXPECT_TRUE(ownCollider->enabled());
    EXPECT_TRUE(otherCollider->enabled());
    Step(12);
    EXPECT_FALSE(gloves->PunchJet1->activeSelf()) << "the fists are back in their pool";
    EXPECT_FALSE(gloves->PunchJet2->activeSelf());
}

TEST_F(LungeTest, TheGlovesCannotFireAgainBeforeTheirCounterIsDownTo1) {
    Ready("gloves");
    auto* gloves = weapon->GetComponent<Gauntlet>();
    Release();
    ASSERT_EQ(Skills(), 1);
    EXPECT_EQ(gloves->Cooldown, Gauntlet::kReload);
    while (gloves->Cooldown > 3) Step();
    // From 3, the push step brings the counter to 2 and the letting go to 1. The push came too
    // early to arm, so nothing fires although the gloves are ready by the end.
    Release(); // the push lands on 2: too soon
    EXPECT_EQ(Skills(), 1);
    EXPECT_EQ(gloves->Cooldown, 1) << "238 steps";
    EXPECT_EQ(gloves->imageGant->color, Color::White()) << "ready again";
    // This push starts from a counter of 1, not 0: the gloves are ready one count earlier than the
    // axe, which refuses nothing but counts as ready at 0.
    Release();
    EXPECT_EQ(Skills(), 2);
}

} // namespace
} // namespace vf::test
