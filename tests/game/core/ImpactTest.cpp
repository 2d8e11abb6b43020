// The fight's presentation of hits and results: how strong a hit reads, what it sets off, the
// camera's shake and result framing, the health bar's lingering loss, and that none of it changes
// a simulated match.
#include <gtest/gtest.h>

#include "game/support/MatchTrace.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <array>
#include <utility>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/camera/cameraDualJoystick.h"
#include "core/hits/HitImpact.h"
#include "core/hits/HitSparks.h"
#include "core/match/FightImpact.h"
#include "core/match/GameBegin.h"
#include "core/match/MatchStats.h"
#include "core/match/SkillCue.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "core/sticks/StickFade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

TEST(HitImpactTest, StrengthAndWhatItSetsOff) {
    struct Case {
        const char* why;
        float damage, speed;
        bool heavy;
        int hitStopFrames;
    } cases[] = {
        {"a clash with no damage, however fast, is light", 0, 40, false, 0},
        {"a limb hit of a light weapon", 0.011f, 10, false, 0},
        {"a clean hit of a heavy weapon at full swing", 0.032f, 25, true, 5},
        {"the same hit swung slowly stays under heavy", 0.032f, 3, false, 0},
        {"just at heavy: the shortest hit-stop", 0.03f * (0.75f - 0.3f * 0.2f) / 0.7f, 0.2f * 25, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HitImpact hit{{}, HitImpact::StrengthOf(c.damage, c.speed)};
        EXPECT_GE(hit.strength, 0);
        EXPECT_LE(hit.strength, 1);
        EXPECT_EQ(hit.heavy(), c.heavy);
        EXPECT_EQ(FightImpact::HitStopFrames(hit.strength), c.hitStopFrames);
    }
    EXPECT_LT(HitSparks::SparkCount(0), HitSparks::SparkCount(1)) << "a heavier hit throws more sparks";
    EXPECT_LT(HitSparks::FlashSize(0.2f, false), HitSparks::FlashSize(0.9f, false)) << "and a bigger flash";
    EXPECT_LT(HitSparks::FlashSize(0.9f, true), HitSparks::FlashSize(0.9f, false)) << "calmed, the flash shrinks";
    EXPECT_LT(FightImpact::FlashAlpha(true, true), FightImpact::FlashAlpha(true, false) * 0.5f);
}

TEST(CameraImpactTest, ShakeIsShortAndDampedAndTheResultFramesTheWinnerUnderTheBars) {
    EXPECT_EQ(cameraDualJoystick::ShakeOffset(1, cameraDualJoystick::kShakeSeconds).Magnitude(), 0) << "over in time";
    EXPECT_EQ(cameraDualJoystick::ShakeOffset(0, 0.05f).Magnitude(), 0);
    float early = 0, late = 0;
    for (float t = 0; t < 0.07f; t += 0.005f) early = std::max(early, cameraDualJoystick::ShakeOffset(1, t).Magnitude());
    for (float t = 0.18f; t < 0.25f; t += 0.005f) late = std::max(late, cameraDualJoystick::ShakeOffset(1, t).Magnitude());
    EXPECT_GT(early, 3 * late) << "it dies away";
    EXPECT_LE(early, cameraDualJoystick::kShakeAmplitude);

    struct Case {
        const char* why;
        Vector2 winner, loser;
        bool both;
    } cases[] = {
        {"side by side: both in the view", {0, 0}, {6, 0}, true},
        {"the loser deep in the pit: the winner alone", {0, 0}, {3, -40}, false},
        {"the loser just fallen off the edge: the winner alone", {0, 0}, {3, -6}, false},
        {"the loser far across the arena: the winner alone", {-20, 0}, {40, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const cameraDualJoystick::Framing f = cameraDualJoystick::ResultFraming(c.winner, c.loser);
        EXPECT_EQ(f.both, c.both);
        // The interface's bars take the top fifth of the view: the framed fighters stand below it,
        // heads (2 units above the torso) included, and above the bottom edge.
        auto inView = [&](Vector2 p) {
            EXPECT_LT(p.y + 2, f.centre.y + 0.6f * f.size);
            EXPECT_GT(p.y - 2, f.centre.y - f.size);
            EXPECT_LT(std::fabs(p.x - f.centre.x), f.size * 16 / 9);
        };
        inView(c.winner);
        if (c.both) inView(c.loser);
    }
}

// Two computers at level 4, a sword against a hammer (both skills with a gauge the HUD reads) on a
// flat arena: a match with many hits.
SimulatedMatchSettings Settings() {
    SimulatedMatchSettings settings;
    settings.mode = GameMode::Single;
    settings.level1 = 4;
    settings.level2 = 4;
    settings.weapon1 = 1;
    settings.weapon2 = 2;
    settings.map = 4;
    return settings;
}

class ImpactMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }
};

// A match played with the presentation on or off, and the hits it held.
struct StepTrace {
    test::MatchTrace trace;
    int hits = 0;
};

StepTrace Play(bool presentation, uint64_t seed) {
    SimulatedMatch match(Settings(), seed);
    StepTrace trace;
    int held = 0;
    int subscription = -1;
    if (!presentation) {
        // Without the skill cues reading the weapons and the sticks fading over the fighters.
        GameBegin* m = GameBegin::Instance;
        DualJoystickTouchContoller* sticks = DualJoystickTouchContoller::Instance;
        for (Component* c : std::initializer_list<Component*>{
                 m->LeftHealthBar->GetComponent<SkillCue>(), m->RightHealthBar->GetComponent<SkillCue>(),
                 sticks->leftJoystick->GetComponent<StickFade>(), sticks->rightJoystick->GetComponent<StickFade>()})
            c->SetEnabled(false);
    }
    if (presentation) {
        // Everything a watched fight turns on: calm effects, and a hit-stop on every hit shown
        // (far more than a person would see), paced as a watched run paces it.
        SaveGameData::CalmEffects().SetValue(true);
        subscription = HitImpact::Landed().Subscribe([&](const HitImpact& hit) {
            Runtime::Current().PaceFrames(4 + static_cast<int>(hit.strength * 4), hit.strength > 0.5f ? 0.0f : 0.3f);
            ++held;
        });
    }
    trace.trace = test::RecordSteps(match);
    trace.hits = held;
    if (subscription >= 0) HitImpact::Landed().Unsubscribe(subscription);
    return trace;
}

TEST_F(ImpactMatch, PresentationLeavesEveryPhysicsStepOfASimulatedMatchAsItWas) {
    for (uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        const StepTrace plain = Play(false, seed);
        const StepTrace shown = Play(true, seed);
        ASSERT_GT(shown.hits, 0) << "the match had hits to hold";
        test::ExpectSameSteps(plain.trace, shown.trace);
    }
}

// The bar as the screen draws it: its fill's and lingering part's left and right ends, in screen
// pixels, through the interface's own placement (anchors and anchored position).
struct DrawnBar {
    float fillLeft, fillRight, lagLeft, lagRight;
};
DrawnBar Drawn(barre* bar) {
    auto ends = [](Image* image) {
        const auto corners = image->GetComponent<RectTransform>()->GetWorldCorners();
        float lo = corners[0].x, hi = corners[0].x;
        for (Vector2 c : corners) lo = std::min(lo, c.x), hi = std::max(hi, c.x);
        return std::pair{lo, hi};
    };
    const auto [fillLeft, fillRight] = ends(bar->TexteVert);
    const auto [lagLeft, lagRight] = ends(bar->lagImage);
    return {fillLeft, fillRight, lagLeft, lagRight};
}

TEST_F(ImpactMatch, TheBarsAreDrawnWhereTheirHealthPutsThemThroughAFlurryOfHits) {
    SimulatedMatch match(Settings(), 2);
    // Drawn, as a watched fight is: the interface is also placed for the picture every frame.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::unique_ptr<GraphicsDevice> device = GraphicsDevice::CreateOffscreen();
    ASSERT_NE(device, nullptr);
    RenderSystem::Of(match.runtime()).SetDevice(device.get());
    match.Step();
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "fighter 2's bar, mirrored" : "fighter 1's bar");
        GameObject* holder = right ? GameBegin::Instance->RightHealthBar : GameBegin::Instance->LeftHealthBar;
        barre* bar = holder->GetComponentInChildren<barre>(true);
        const DrawnBar full = Drawn(bar);
        const float width = full.fillRight - full.fillLeft;
        ASSERT_GT(width, 100);
        // Small losses one after another, a frame or two apart, as a clinch deals them, some held
        // by a hit-stop as a watched fight holds them.
        for (int hit = 0; hit < 12; ++hit) {
            bar->Hp -= 0.02f;
            const bool held = hit % 4 == 1;
            if (held) Runtime::Current().PaceFrames(3, 0);
            for (int frame = 0; frame < (held ? 4 : 1 + hit % 2); ++frame) match.Step();
            const DrawnBar now = Drawn(bar);
            SCOPED_TRACE(hit);
            // The fill keeps the bar's outer end and shrinks toward it.
            const float outer = right ? now.fillRight : now.fillLeft;
            ASSERT_NEAR(outer, right ? full.fillRight : full.fillLeft, 0.5f);
            ASSERT_NEAR(now.fillRight - now.fillLeft, width * bar->Hp, 0.5f);
            ASSERT_NEAR(right ? now.lagRight : now.lagLeft, outer, 0.5f) << "the lingering part starts there too";
        }
    }
    RenderSystem::Of(match.runtime()).SetDevice(nullptr);
}

TEST_F(ImpactMatch, TheLostHealthLingersThenDrainsBehindTheBar) {
    SimulatedMatch match(Settings(), 2);
    match.Step();
    barre* bar = GameBegin::Instance->RightHealthBar->GetComponentInChildren<barre>(true);
    bar->Hp = 0.7f;
    match.Step();
    EXPECT_FLOAT_EQ(bar->lagHp(), 1) << "the loss shows at once in the fill, not yet in the lingering part";
    const int lingerFrames = static_cast<int>(barre::kLagLingerSeconds / 0.02f) - 2;
    for (int i = 0; i < lingerFrames; ++i) match.Step();
    EXPECT_FLOAT_EQ(bar->lagHp(), 1) << "it lingers";
    bar->Hp = 0.6f;
    for (int i = 0; i < lingerFrames; ++i) match.Step();
    EXPECT_FLOAT_EQ(bar->lagHp(), 1) << "a new hit restarts the wait";
    for (int i = 0; i < 60; ++i) match.Step();
    EXPECT_FLOAT_EQ(bar->lagHp(), bar->Hp) << "then it drains down to the health and stops there";
    bar->HpToFull();
    EXPECT_FLOAT_EQ(bar->lagHp(), 1);
}

} // namespace
} // namespace vf
