// The reloading blades' own rules: the katana's flame, the plasma sabre's forms and force powers,
// the saw's stretch, the spear's strokes, the knife's series and thrown knife, the scythe's ghost
// and reaping circle.
#include <gtest/gtest.h>

#include "ReloadFixture.h"
#include "core/hits/CollisionWeapon.h"
#include "core/rig/FighterPrefab.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameManager.h"
#include "weapons/blades/Faux.h"
#include "weapons/blades/Knife.h"
#include "weapons/blades/Lance.h"
#include "weapons/blades/SCi.h"
#include "weapons/blades/katana.h"
#include "weapons/blades/lightsab.h"

namespace vf::test {
namespace {

// Adds named sounds to the reload fixture, so that Sounds(name) can count how often a weapon
// played the one it was given.
class BladeTest : public ReloadTest {
protected:
    // Returns the clip by value, and the tests hand its address to a weapon. The caller therefore
    // keeps it in a local that lives as long as the weapon may play it.
    AudioClip Named(const char* name) {
        AudioClip clip;
        clip.name = name;
        clip.samples.assign(100, 1);
        return clip;
    }
};

TEST_F(BladeTest, TheKatanaBurnsFor148StepsTenTimesAsQuickAndIsItselfAgainAfter) {
    Ready("katana");
    auto* blade = weapon->GetComponent<katana>();
    const float handling = blade->maniment;
    Release();
    EXPECT_TRUE(blade->fire->activeSelf());
    EXPECT_EQ(blade->maniment, handling * katana::kFlameHandling);
    // The counter starts at 1, one ahead of the steps run since the release. The loop ends with it
    // at 148 after 147 steps, and the Step below is the 148th. The release in the middle takes two
    // steps, hence the jump from 60 to 62.
    for (int step = 1; step < 148;) {
        if (step == 60) {
            Release(); // no second flame: the reload outlasts this one
            step += 2;
        } else {
            Step();
            ++step;
        }
        ASSERT_TRUE(blade->fire->activeSelf()) << "step " << step;
    }
    Step();
    EXPECT_FALSE(blade->fire->activeSelf()) << "gone on the 148th step";
    EXPECT_EQ(blade->maniment, handling);
    EXPECT_EQ(blade->symboleUlt->color, Color::White());
    // The release at step 60 must not count as a skill either.
    EXPECT_EQ(Skills(), 1);
}

// Fighter 1's sabre and fighter 2's mirror image, each against an opponent so its blade hurts.
TEST_F(BladeTest, EachReleaseSwitchesTheSabreBetweenOneAndTwoBlades) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two ? "fighter 2" : "fighter 1");
        Ready("plasma_blade", two, "sword");
        auto* sabre = weapon->GetComponent<lightsab>();
        ASSERT_NE(sabre->saberStat, nullptr);
        // Multiplying a local x by this turns fighter 2's mirrored sabre round, so that the same
        // sums for front and back serve both fighters.
        const float side = two ? -1.0f : 1.0f;
        const Vector2 size = sabre->blade->size(), offset = sabre->blade->offset();
        const JointAngleLimits2D limits = sabre->mainHing->limits();
        const float damage = sabre->saberStat->DAMAGE, limb = sabre->saberStat->chocpowerMember;
        // The blade's far edge: the centre of its box, in the unmirrored direction, plus half its
        // length.
        const float front = offset.x * side + size.x / 2;

        Release();
        EXPECT_TRUE(sabre->DoubleActive);
        EXPECT_TRUE(sabre->doubleSabreApp->activeSelf());
        EXPECT_FALSE(sabre->AutreSabre->activeSelf());
        // The second blade reaches as far out of the back of the hilt as the first out of its front.
        const float doubleFront = sabre->blade->offset().x * side + sabre->blade->size().x / 2;
        const float doubleBack = sabre->blade->offset().x * side - sabre->blade->size().x / 2;
        EXPECT_NEAR(doubleFront, front, 1e-4f);
        // The back edge is the front one reflected about x = -0.08: a front at 0.5 would put the
        // back at -0.16 - 0.5 = -0.66.
        EXPECT_NEAR(doubleBack, 2 * -0.08f - front, 1e-4f);
        EXPECT_EQ(sabre->mainHing->limits().min, -180);
        EXPECT_EQ(sabre->mainHing->limits().max, 180);
        // The double form multiplies damage by 0.068 / 0.03, about 2.27, and the limb shove by 20
        // / 15, about 1.33. The limb sum runs left to right in floats, so no integer division cuts
        // it to 1.
        EXPECT_NEAR(sabre->saberStat->DAMAGE, damage * 0.068f / 0.03f, 1e-6f);
        EXPECT_NEAR(sabre->saberStat->chocpowerMember, limb * 20 / 15, 1e-5f);

        Step(5);
        Release(); // within 10 steps of the last: nothing
        EXPECT_TRUE(sabre->DoubleActive);
        Step(5);
        Release();
        EXPECT_FALSE(sabre->DoubleActive);
        // The single form is compared exactly, except in the angles' company of plain limits:
        // size, offset and damage must come back as they were, without rounding drift from scaling
        // up and down again.
        EXPECT_EQ(sabre->blade->size(), size);
        EXPECT_EQ(sabre->blade->offset(), offset);
        EXPECT_EQ(sabre->mainHing->limits().min, limits.min);
        EXPECT_EQ(sabre->mainHing->limits().max, limits.max);
        EXPECT_EQ(sabre->saberStat->DAMAGE, damage);
        EXPECT_EQ(sabre->saberStat->chocpowerMember, limb);
        EXPECT_TRUE(sabre->AutreSabre->activeSelf());
        EXPECT_FALSE(sabre->doubleSabreApp->activeSelf());
        // Two switches, although there were three releases: the one refused as too early is not
        // counted.
        EXPECT_EQ(Skills(), 2);
        // The next pass also expects exactly two skills, so the statistics start again from zero
        // and both fighters go before new ones are made.
        rt.Destroy(fighter->gameObject());
        rt.Destroy(opponent->gameObject());
        MatchStats::Reset();
        Step();
    }
}

TEST_F(BladeTest, AChargedPowerGoesOffOnceOnTheNextReleaseOfAMainSabre) {
    AudioClip electric = Named("electric");
    Ready("plasma_blade");
    auto* sabre = weapon->GetComponent<lightsab>();
    sabre->PowerAbilityElectric = &electric;
    Collider2D* bolt = sabre->forceEclairPower->GetComponent<Collider2D>();
    // The charge is set by hand, flag, kind and visible sign together, so that the test does not
    // hang on PowerRandom's chance.
    sabre->power = lightsab::kLightning;
    sabre->powerAcitavtion = true;
    sabre->forceEclair->SetActive(true);
    sabre->PowerRandom(); // already charged: no new roll
    EXPECT_EQ(sabre->power, lightsab::kLightning);

    Release({0, 1});
    EXPECT_FALSE(sabre->powerAcitavtion);
    EXPECT_FALSE(sabre->forceEclair->activeSelf());
    EXPECT_TRUE(sabre->forceEclairPower->activeSelf());
    EXPECT_TRUE(bolt->enabled());
    // A push of (0, 1) points straight up, which is 90 degrees.
    EXPECT_NEAR(sabre->forceEclairPower->transform()->eulerZ(), 90, 1e-3f) << "along the push";
    EXPECT_EQ(Sounds("electric"), 1);
    // The bolt's collider is checked on both sides of its limit: still on after eight steps, off
    // on the ninth, when Cooldown has reached 1.
    Step(8);
    EXPECT_TRUE(bolt->enabled());
    Step();
    EXPECT_EQ(sabre->Cooldown, 1);
    EXPECT_FALSE(bolt->enabled()) << "nine steps after the release";

    Step(30);
    Release();
    // Sounds counts from the start of the test, so a total still at 1 means that this release
    // played nothing.
    EXPECT_EQ(Sounds("electric"), 1) << "the charge went with the first release";
    EXPECT_FALSE(sabre->forceEclairPower->activeSelf());

    // A sabre that is not main only reloads: no switch, no power.
    Step(30);
    sabre->MainSabre = false;
    // Charged again on purpose: with the flag set, only MainSabre can be what holds the power
    // back, and the flag must still be set after the release.
    sabre->powerAcitavtion = true;
    const bool form = sabre->DoubleActive;
    Release();
    EXPECT_EQ(sabre->DoubleActive, form);
    EXPECT_TRUE(sabre->powerAcitavtion);
    EXPECT_EQ(Sounds("electric"), 1);
}

TEST_F(BladeTest, OnceASecondASabreChargesLightningOrAPunchOneTimeInFifteenEach) {
    Ready("plasma_blade");
    auto* sabre = weapon->GetComponent<lightsab>();
    int lightning = 0, punch = 0;
    constexpr int kRolls = 3000;
    for (int i = 0; i < kRolls; ++i) {
        // PowerRandom does not roll while a charge is waiting, so without this the first success
        // would end the sampling.
        sabre->powerAcitavtion = false;
        sabre->PowerRandom();
        // The loop clears the flag but not the kind, so power may still hold an earlier result. It
        // counts only together with the flag.
        lightning += sabre->powerAcitavtion && sabre->power == lightsab::kLightning;
        punch += sabre->powerAcitavtion && sabre->power == lightsab::kForcePunch;
    }
    // The expected count is 3000 / 15 = 200, with a standard deviation of about 14. A margin of 60
    // is more than four of those, so chance alone will hardly ever fail the test.
    EXPECT_NEAR(lightning, kRolls / 15, 60);
    EXPECT_NEAR(punch, kRolls / 15, 60);
    // An object left showing by an earlier charged roll is enough here, as the last roll may well
    // have missed.
    EXPECT_TRUE(sabre->forceEclair->activeSelf() || sabre->forcePunch->activeSelf()) << "the charge shows";
}

TEST_F(BladeTest, TheSawsBladeStretchesFiveTimesFromTheHandleFor85Steps) {
    Ready("saw");
    auto* saw = weapon->GetComponent<SCi>();
    ASSERT_EQ(saw->parts.size(), 1u);
    Transform* blade = saw->parts[0];
    const Vector3 scale = blade->localScale(), at = blade->localPosition();
    Release();
    EXPECT_EQ(blade->localScale().x, scale.x * SCi::kStretch);
    EXPECT_EQ(blade->localScale().y, scale.y);
    // Both sides map the point x = bladeBase to the world, one through the blade and one through
    // the weapon. Stretching alone would move it: from scale 1 and position 0, a base at 0.2 would
    // land at 1.0 when stretched five times, so the blade must also shift by -0.8.
    EXPECT_NEAR(Vector2::Distance(blade->TransformPoint({saw->bladeBase, 0, 0}).xy(),
                                  weapon->transform()->TransformPoint({saw->bladeBase, 0, 0}).xy()),
                0, 1e-4f)
        << "its base stays where it leaves the handle";
    Step(84);
    EXPECT_EQ(blade->localScale().x, scale.x * SCi::kStretch);
    Step();
    EXPECT_EQ(blade->localScale(), scale) << "85 steps";
    EXPECT_EQ(blade->localPosition(), at);
}

TEST_F(BladeTest, TheSpearHeadStrikesOutFirstOnceASoundAStrokeAndRestsAtTheAnchorAfter) {
    AudioClip stroke = Named("stroke");
    Ready("spear");
    auto* spear = weapon->GetComponent<Lance>();
    spear->PowerAbility = &stroke;
    int strokes = 0;
    // The second skill shows that the stroke direction is reset, since it too has to begin
    // outward.
    for (int skill = 0; skill < 2; ++skill) {
        SCOPED_TRACE(skill == 0 ? "first skill" : "second skill");
        Release();
        EXPECT_GT(spear->anchor(), Lance::kRestAnchor) << "out first";
        EXPECT_TRUE(HasFlag(spear->rb->constraints(), RigidbodyConstraints2D::FreezeRotation));
        // Starts at 1 because the release has already begun the first stroke out, which the loop
        // below cannot see starting.
        int outward = 1;
        bool back = false;
        // Stops one short of the limit, so that the single Step after the sound check is the one
        // that ends the strokes.
        while (spear->Cooldown > Lance::kStrokesUntil + 1) {
            Step();
            // AvantArriere is true on the way back, so a change from true to false is a new stroke
            // out. The readings false, true, false, true, false add two to the count.
            if (back && !spear->AvantArriere) ++outward;
            back = spear->AvantArriere;
        }
        EXPECT_GE(outward, 3);
        strokes += outward;
        EXPECT_EQ(Sounds("stroke"), strokes) << "one sound a stroke out";
        Step();
        EXPECT_EQ(spear->Cooldown, Lance::kStrokesUntil);
        EXPECT_EQ(spear->anchor(), Lance::kRestAnchor);
        EXPECT_EQ(spear->JointManche->localPosition(), (Vector3{}));
        EXPECT_EQ(spear->rb->constraints(), RigidbodyConstraints2D::None);
        while (spear->Cooldown > 0) Step();
        Step();
    }
}

TEST_F(BladeTest, TheSpearStoresItsAimOnlyOnceItsCounterIsBelow150) {
    Ready("spear");
    auto* spear = weapon->GetComponent<Lance>();
    Release({1, 0});
    EXPECT_EQ(spear->YoyoPower, (Vector2{1, 0}));
    Push({0, 1});
    // The condition is read after each step, so the old aim is checked at every counter value down
    // to the threshold. The loop leaves on the first step below it, and the new aim must be stored
    // by then.
    for (Step(); spear->Cooldown >= Lance::kStoresAimBelow; Step())
        ASSERT_EQ(spear->YoyoPower, (Vector2{1, 0})) << "Cooldown " << spear->Cooldown;
    EXPECT_EQ(spear->YoyoPower, (Vector2{0, 1})) << "Cooldown " << spear->Cooldown;
}

TEST_F(BladeTest, AKnifeSeriesIsThreeSlashesTwentyStepsApartThenTheLongReload) {
    Ready("knife");
    auto* knife = weapon->GetComponent<Knife>();
    for (int slash = 1; slash <= Knife::kSlashes; ++slash) {
        SCOPED_TRACE(slash);
        Release({0, 1});
        EXPECT_EQ(Skills(), slash);
        EXPECT_TRUE(knife->TraceKnife->gameObject()->activeSelf());
        EXPECT_TRUE(knife->KnockBack->activeSelf());
        if (slash < Knife::kSlashes) {
            EXPECT_EQ(knife->Cooldown, Knife::kSlashGap);
            EXPECT_EQ(knife->numberOfUlt, slash);
            // The early release falls inside the gap and must change nothing. The full gap waited
            // after it then makes the next slash possible.
            Step(10);
            Release({0, 1}); // too soon
            EXPECT_EQ(Skills(), slash);
            Step(Knife::kSlashGap);
        }
    }
    EXPECT_EQ(knife->Cooldown, Knife::kReload);
    EXPECT_EQ(knife->numberOfUlt, 0);
    EXPECT_EQ(knife->symboleUlt->color, Color::White());
    Step(25);
    EXPECT_FALSE(knife->TraceKnife->gameObject()->activeSelf()) << "the trace thins away";
    EXPECT_FALSE(knife->KnockBack->activeSelf()) << "the shove is short";
}

TEST_F(BladeTest, TheKnifeIsThrownOnlyOnceTheLastOneIsBackInItsPool) {
    Ready("knife");
    auto* knife = weapon->GetComponent<Knife>();
    GameObject* thrown = knife->SliceKnife;
    auto* body = thrown->GetComponent<Rigidbody2D>();
    Release({0, 1}); // up: it flies its whole life
    ASSERT_TRUE(thrown->activeSelf());
    EXPECT_GT(body->velocity().y, 10);
    EXPECT_EQ(thrown->layer(), FighterPrefab::kSkillLayer1);
    Step(Knife::kSlashGap);
    const Vector2 flying = body->position();
    // A fresh throw would start again from the fighter and go right, so a height above the last
    // one shows that the knife in flight was left alone.
    Release({1, 0});
    EXPECT_GT(body->position().y, flying.y) << "still the first throw, not thrown again";
    int steps = 0;
    // The cap makes a knife that never comes back fail the test instead of hanging it.
    while (thrown->activeSelf() && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_FALSE(thrown->activeSelf()) << "back in its pool after its life";
    Release({0, -1}); // the third slash: thrown again, at the ground
    // The long reload follows the third slash only, so the second release counted as a slash
    // although it threw nothing.
    EXPECT_EQ(knife->Cooldown, Knife::kReload);
    EXPECT_TRUE(thrown->activeSelf());
    steps = 0;
    while (thrown->activeSelf() && steps < 30) {
        Step();
        ++steps;
    }
    EXPECT_LT(steps, 15) << "gone on its first contact";
}

// One wielder and match mode, with backTo the layer its body parts must be on once the ghost ends.
// Only fighter 2 outside two-player survival goes back to 11, the others to 8.
struct GhostCase {
    const char* what;
    bool two;
    bool twoPlayerSurvival;
    int backTo;
};

TEST_F(BladeTest, TheScytheMakesItsWielderAGhostFor50StepsThenPutsItBackOnItsSide) {
    for (GhostCase c : {GhostCase{"fighter 1", false, false, 8}, GhostCase{"fighter 2", true, false, 11},
                        GhostCase{"fighter 2 in two-player survival", true, true, 8},
                        GhostCase{"fighter 1 in two-player survival", false, true, 8}}) {
        SCOPED_TRACE(c.what);
        session->TwoPlayerSurvival = c.twoPlayerSurvival;
        Ready("scythe", c.two);
        auto* scythe = weapon->GetComponent<Faux>();
        auto* head = fighter->Tete->GetComponent<SpriteRenderer>();
        GameObject* bladePart = weapon->transform()->Find("blade")->gameObject();
        // Read before the release, because the ghost's transparency is a fraction of the part's
        // own alpha and the end must bring back exactly this value.
        const float alpha = head->color.a;
        const int bladeLayer = bladePart->layer();
        const Color bladeColor = bladePart->GetComponent<SpriteRenderer>()->color;
        Release();
        EXPECT_EQ(fighter->Tete->layer(), FighterPrefab::kPassThroughLayer);
        EXPECT_EQ(fighter->Pied1->layer(), FighterPrefab::kPassThroughLayer);
        EXPECT_NEAR(head->color.a, alpha * Faux::kGhostAlpha, 1e-6f);
        EXPECT_EQ(bladePart->layer(), bladeLayer) << "the scythe keeps its bite";
        EXPECT_EQ(bladePart->GetComponent<SpriteRenderer>()->color, bladeColor) << "and its look";
        Step(49);
        EXPECT_TRUE(scythe->ghost());
        Step();
        EXPECT_FALSE(scythe->ghost()) << "50 steps";
        EXPECT_EQ(fighter->Tete->layer(), c.backTo);
        EXPECT_EQ(fighter->Corps1->layer(), c.backTo);
        EXPECT_EQ(head->color.a, alpha);
        rt.Destroy(fighter->gameObject());
        MatchStats::Reset();
        Step();
    }
}

TEST_F(BladeTest, TheReapingCircleClosesOnTheBladeForAHundredStepsThenGoesBack) {
    Ready("scythe");
    auto* scythe = weapon->GetComponent<Faux>();
    auto* circle = scythe->ObjectEnvoi->GetComponent<CircleCollider2D>();
    Release();
    ASSERT_TRUE(scythe->ObjectEnvoi->activeSelf());
    EXPECT_NEAR(circle->radius(), Faux::kCircleRadius - Faux::kCircleShrink, 1e-4f) << "closing from its first step";
    // Starts at 2 because the release already ran the first closing step, so the circle has shrunk
    // 50 times when the loop ends.
    for (int step = 2; step <= 50; ++step) Step();
    EXPECT_NEAR(circle->radius(), Faux::kCircleRadius - 50 * Faux::kCircleShrink, 1e-3f);
    EXPECT_LT(Vector2::Distance(scythe->ObjectEnvoi->transform()->position().xy(), weapon->transform()->position().xy()),
              0.1f)
        << "on the scythe (put there before the step moved the scythe on)";
    Step(50);
    EXPECT_TRUE(scythe->ObjectEnvoi->activeSelf());
    // After 100 steps the radius must be exactly zero, with no remainder from the repeated
    // subtraction. The circle is still active here and goes on the step after.
    EXPECT_EQ(circle->radius(), 0) << "closed";
    Step();
    EXPECT_FALSE(scythe->ObjectEnvoi->activeSelf()) << "back in its pool after 100 steps";
}

} // namespace
} // namespace vf::test
