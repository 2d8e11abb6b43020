// The skill cue under each health bar in a whole headless match: lit or dim as the fighter's own
// weapon would or would not fire its skill on a release, the thrust weapons' gauge, nothing for a
// weapon without a skill, and the weapon itself left as it was by the reading.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/match/GameBegin.h"
#include "core/match/SkillCue.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "weapons/blades/Knife.h"
#include "weapons/blades/katana.h"
#include "weapons/firearms/Arc.h"
#include "weapons/firearms/Gun.h"
#include "weapons/gadgets/MagnifyingGlass.h"
#include "weapons/lunge/Boot.h"
#include "weapons/lunge/Gauntlet.h"
#include "weapons/skill/WeaponActive.h"
#include "weapons/skill/WeaponNormal.h"
#include "weapons/skill/WeaponWaitActive.h"
#include "weapons/thrust/Hammer.h"
#include "weapons/thrust/Sword.h"

namespace vf {
namespace {

// Catalogue entries.
constexpr int kSword = 1, kHammer = 2, kKatana = 3, kKnife = 7, kBoot = 11, kGloves = 12, kWand = 18, kPistol = 21,
              kBow = 24, kMagnifier = 31;
constexpr int kReadyFrames = 150; // the ready beat is over and the weapons run

// Each test plays against the running match it started, and asks the cues and weapons for their
// live objects rather than building its own.
class SkillCueMatch : public ::testing::Test {
protected:
    // Content is loaded once for the suite, through a short-lived runtime that is gone at the
    // closing brace, before any match brings up its own.
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }
    // May be called again inside a test to get another pair of weapons. The old match dies first,
    // so weapon and cue pointers taken before the call, and case tables whose lambdas captured
    // them, must not be used after it.
    void Start(int weapon1, int weapon2) {
        // Without this reset, make_unique below would build the new match while the old one was
        // still alive, since the assignment destroys the old one last.
        match.reset(); // one match, one runtime, at a time
        SimulatedMatchSettings settings;
        settings.weapon1 = weapon1;
        settings.weapon2 = weapon2;
        settings.map = 4;
        match = std::make_unique<SimulatedMatch>(settings, 7);
        ASSERT_TRUE(match->Ready());
        for (int i = 0; i < kReadyFrames; ++i) match->Step();
    }
    // Looked up through the current instance on each call, so it follows the latest Start. The
    // left bar belongs to fighter 1, the right one to fighter 2.
    static SkillCue* Cue(bool playerTwo) {
        GameBegin* m = GameBegin::Instance;
        return (playerTwo ? m->RightHealthBar : m->LeftHealthBar)->GetComponent<SkillCue>();
    }
    // Finds the weapon by the index the match keeps for that side among the children of the
    // fighter's weapon holder. The result is null if that child carries no such type, so tests
    // assert it before use.
    template <class Weapon>
    static Weapon* Held(bool playerTwo) {
        GameBegin* m = GameBegin::Instance;
        Character* fighter = playerTwo ? m->Character2.Get() : m->Character1.Get();
        Transform* root = fighter->characterWeapon->weaponHolder->GetChild(playerTwo ? m->weaponIndex2 : m->weaponIndex1);
        return root->gameObject()->GetComponentInChildren<Weapon>(true);
    }

    // Owns the scene that Cue and Held point into.
    std::unique_ptr<SimulatedMatch> match;
};

// One state of a weapon set by hand, and what the cue on that side must show for it.
struct CueCase {
    const char* why;
    // Rows run in order on the same weapon and set only what differs, so a row inherits everything
    // the rows above it left behind. Reordering a table can change what its rows test.
    std::function<void()> set;
    bool lit;
    float gauge; // SkillLook::kNoGauge: no gauge shown
};

// Sets the state and updates the cue by hand, with no match step in between, so the weapon's own
// countdowns and refills cannot alter the values before they are read. The failed tag check leaves
// this row only.
void ExpectCue(SkillCue* cue, const CueCase& c) {
    SCOPED_TRACE(c.why);
    c.set();
    cue->Update();
    ASSERT_TRUE(cue->tag->activeSelf()) << "a weapon with a skill shows the tag";
    EXPECT_EQ(cue->tagFace->color, SkillCue::FaceColor(c.lit));
    // Zero counts as a gauge: a weapon run dry shows an empty one, while the negative kNoGauge
    // means it is hidden.
    EXPECT_EQ(cue->gauge->activeSelf(), c.gauge >= 0);
    if (c.gauge >= 0) {
        EXPECT_NEAR(cue->gaugeFill->transform()->localScale().x, c.gauge, 1e-5f);
    }
}

TEST_F(SkillCueMatch, ThrustWeaponsShowTheirGaugeAndLightOnlyWhenFullAfterTheWarmUp) {
    Start(kSword, kHammer);
    Sword* sword = Held<Sword>(false);
    Hammer* hammer = Held<Hammer>(true);
    ASSERT_TRUE(sword && hammer);
    // The sword's power fills downwards: a value above this one is short of full, one below it is
    // past full. Were full -2 and a refill 0.5, the row one refill short would stand at -1.5 and
    // expect -1.5 / -2 = 0.75.
    const float full = Sword::SWORD_POWER_RANGE;
    // The first two rows pin the warm-up's edge: at kWarmUpSteps the tag is still dim, one step
    // later it lights. The later rows keep that second count.
    const CueCase swordCases[] = {
        {"full, but still in the warm-up: a release would not fire",
         [&] { sword->Propulsion = full; sword->timeFirsAtt = WeaponInput::kWarmUpSteps; }, false, 1},
        {"full after the warm-up", [&] { sword->timeFirsAtt = WeaponInput::kWarmUpSteps + 1; }, true, 1},
        {"half spent in a thrust", [&] { sword->Propulsion = full / 2; sword->RecupHit = 40; }, false, 0.5f},
        {"run dry", [&] { sword->Propulsion = 0; sword->RecupHit = 0; }, false, 0},
        {"one refill short of full", [&] { sword->Propulsion = full + Sword::INCREMENT_POWER; },
         false, (full + Sword::INCREMENT_POWER) / full},
        {"past full (a refill overshoots) reads full and lit", [&] { sword->Propulsion = full - 0.1f; }, true, 1},
    };
    for (const CueCase& c : swordCases) ExpectCue(Cue(false), c);

    const CueCase hammerCases[] = {
        {"fighter 2's cue reads fighter 2's hammer",
         [&] { hammer->Propulsion = Hammer::kFullGauge; hammer->timeFirsAtt = 500; }, true, 1},
        {"a quarter", [&] { hammer->Propulsion = Hammer::kFullGauge / 4; }, false, 0.25f},
    };
    for (const CueCase& c : hammerCases) ExpectCue(Cue(true), c);
    // The sword's last row left its gauge at 1 and the hammer's last row drew 0.25, so a gauge
    // shared between the sides would show 0.25 here.
    EXPECT_FLOAT_EQ(Cue(false)->gaugeFill->transform()->localScale().x, 1) << "fighter 1's gauge stays its own";

    // Held still (as before the fight) the tag is dim and the gauge gone, full as it is.
    sword->Propulsion = full;
    // The warm-up is over as well, so being disabled is the only thing left that can dim the tag.
    sword->SetEnabled(false);
    Cue(false)->Update();
    EXPECT_EQ(Cue(false)->tagFace->color, SkillCue::FaceColor(false));
    EXPECT_FALSE(Cue(false)->gauge->activeSelf());
    sword->SetEnabled(true);
    // Once the match is decided the cues go.
    GameBegin::Instance->STOP = true;
    // Both weapons are enabled again here, so the cues can only be hidden by the stop.
    for (bool right : {false, true}) {
        Cue(right)->Update();
        EXPECT_FALSE(Cue(right)->tag->activeSelf());
        EXPECT_FALSE(Cue(right)->gauge->activeSelf());
        EXPECT_EQ(Cue(right)->weaponName->anchoredPosition().x, 0) << "the name back at the bar's end";
    }
    // Needed before the next part: with the match still stopped, the cue would hide itself and the
    // check below would say little about reading a weapon.
    GameBegin::Instance->STOP = false;

    // Reading changes nothing of the weapon.
    sword->Propulsion = -1.2f;
    sword->RecupHit = 12;
    sword->PowerhitReady = true;
    Cue(false)->Update();
    // Compared exactly, not within a tolerance, because an untouched value must come back
    // unchanged.
    EXPECT_EQ(sword->Propulsion, -1.2f);
    EXPECT_EQ(sword->RecupHit, 12);
    EXPECT_TRUE(sword->PowerhitReady);
    // Still the count set by the second sword row, as the match has not stepped since.
    EXPECT_EQ(sword->timeFirsAtt, WeaponInput::kWarmUpSteps + 1);
}

TEST_F(SkillCueMatch, FirearmsAndGadgetsLightOnTheirOwnReloadWithNoGauge) {
    Start(kBow, kPistol);
    Arc* bow = Held<Arc>(false);
    Gun* pistol = Held<Gun>(true);
    ASSERT_TRUE(bow && pistol);
    // The bow has two counters and the cue follows CooldownUlt, where 0 still means reloading and
    // -1 means ready. The second row clears Cooldown to show that it does not light the tag.
    const CueCase bowCases[] = {
        {"the string at rest after a shot does not hold the dash back",
         [&] { bow->Cooldown = Arc::kSlackSteps; bow->CooldownUlt = -1; bow->timeFirsAtt = 300; }, true,
         SkillLook::kNoGauge},
        {"the dash reloading", [&] { bow->Cooldown = 0; bow->CooldownUlt = 0; }, false, SkillLook::kNoGauge},
    };
    for (const CueCase& c : bowCases) ExpectCue(Cue(false), c);
    // Here 0 is already ready, unlike the bow's dash. The last row keeps the reload finished, so
    // only the warm-up can dim the tag.
    const CueCase pistolCases[] = {
        {"the fan of big bullets reloading", [&] { pistol->Cooldown = 1; pistol->timeFirsAtt = 300; }, false,
         SkillLook::kNoGauge},
        {"reloaded", [&] { pistol->Cooldown = 0; }, true, SkillLook::kNoGauge},
        {"reloaded but in the warm-up", [&] { pistol->timeFirsAtt = 10; }, false, SkillLook::kNoGauge},
    };
    for (const CueCase& c : pistolCases) ExpectCue(Cue(true), c);

    // Replaces the first match; bow and pistol are dangling from here on.
    Start(kMagnifier, kWand);
    auto* glass = Held<MagnifyingGlass>(false);
    ASSERT_TRUE(glass);
    // This weapon is set by its state instead of by counters: only the waiting state lights the
    // tag, and the active one is as dim as the reload.
    const CueCase glassCases[] = {
        {"the cycle reloading", [&] { glass->ChangeState(glass->normalState.get()); }, false, SkillLook::kNoGauge},
        {"waiting for the release", [&] { glass->ChangeState(glass->waitState.get()); }, true, SkillLook::kNoGauge},
        {"active", [&] { glass->ChangeState(glass->activeState.get()); }, false, SkillLook::kNoGauge},
    };
    for (const CueCase& c : glassCases) ExpectCue(Cue(false), c);
    // The tag pops as it lights and settles.
    glass->ChangeState(glass->normalState.get());
    // The cue must be seen dim in one update and lit in the next, as the pop comes with the
    // change.
    Cue(false)->Update();
    glass->ChangeState(glass->waitState.get());
    Cue(false)->Update();
    EXPECT_GT(Cue(false)->tag->transform()->localScale().x, 1);
    // From here the match itself runs the cue, which gives the pop time to end.
    for (int i = 0; i < 20; ++i) match->Step();
    EXPECT_FLOAT_EQ(Cue(false)->tag->transform()->localScale().x, 1);

    // A wand has no skill yet: no tag, no gauge, its name at the bar's end; the magnifier's name
    // sits after its tag.
    SkillCue* wand = Cue(true);
    // Checked by hand because ExpectCue demands a visible tag.
    wand->Update();
    EXPECT_FALSE(wand->tag->activeSelf());
    EXPECT_FALSE(wand->gauge->activeSelf());
    EXPECT_EQ(wand->weaponName->anchoredPosition().x, 0);
    EXPECT_EQ(Cue(false)->weaponName->anchoredPosition().x, Cue(false)->nameIndent);
}

TEST_F(SkillCueMatch, ReloadingWeaponsLightOnceReloadedAfterTheWarmUpWithNoGauge) {
    constexpr float kNone = SkillLook::kNoGauge;
    Start(kKatana, kGloves);
    auto* blade = Held<katana>(false);
    auto* gloves = Held<Gauntlet>(true);
    ASSERT_TRUE(blade && gloves);
    // Ready is any count of 0 or less, not 0 exactly, as the -500 row shows. The last row puts
    // only the warm-up back.
    const CueCase bladeCases[] = {
        {"one step of reload left", [&] { blade->Cooldown = 1; blade->timeFirsAtt = 300; }, false, kNone},
        {"reloaded", [&] { blade->Cooldown = 0; }, true, kNone},
        {"long reloaded: the counter keeps running down", [&] { blade->Cooldown = -500; }, true, kNone},
        {"reloaded but in the warm-up", [&] { blade->timeFirsAtt = WeaponInput::kWarmUpSteps; }, false, kNone},
    };
    for (const CueCase& c : bladeCases) ExpectCue(Cue(false), c);
    // The gloves arm once their counter is down to 1, not 0.
    const CueCase glovesCases[] = {
        {"two steps of reload left", [&] { gloves->Cooldown = 2; gloves->timeFirsAtt = 300; }, false, kNone},
        {"down to 1", [&] { gloves->Cooldown = 1; }, true, kNone},
    };
    for (const CueCase& c : glovesCases) ExpectCue(Cue(true), c);

    Start(kKnife, kBoot);
    auto* knife = Held<Knife>(false);
    auto* boot = Held<Boot>(true);
    ASSERT_TRUE(knife && boot);
    // The second row changes just the counter, so the step from 20 to 0 alone lights the tag.
    const CueCase knifeCases[] = {
        {"between two slashes of a series", [&] { knife->Cooldown = 20; knife->timeFirsAtt = 300; }, false, kNone},
        {"the next slash ready", [&] { knife->Cooldown = 0; }, true, kNone},
    };
    for (const CueCase& c : knifeCases) ExpectCue(Cue(false), c);
    const CueCase bootCases[] = {
        {"a kick still live", [&] { boot->Cooldown = 150; boot->timeFirsAtt = 300; }, false, kNone},
        {"reloaded", [&] { boot->Cooldown = 0; }, true, kNone},
    };
    for (const CueCase& c : bootCases) ExpectCue(Cue(true), c);
}

} // namespace
} // namespace vf
