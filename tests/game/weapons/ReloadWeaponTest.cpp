// The reload skeleton as every weapon built on it follows it: the reload a release sets, the ready
// sign's colours on both sides, one skill per release, and releases during the reload.
#include <gtest/gtest.h>

#include <optional>

#include "ReloadFixture.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "weapons/build/ReadyGlow.h"
#include "weapons/lunge/Bouclier.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf::test {
namespace {

constexpr Color kCyan{0, 1, 1}, kYellow{1, 1, 0}, kRed{1, 0, 0}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

struct Row {
    const char* id;
    int reload;                 // Cooldown right after one release
    std::optional<Color> ready1; // the sign while ready, fighter 1 (none: no sign)
    Color ready2;               // and fighter 2
    std::optional<Color> used;  // the sign right after the release (none: still the ready colour)
};

const Row kRows[] = {
    {"katana", 375, kCyan, kRed, Color{1, 1, 1, 0.3f}},
    {"plasma_blade", 10, std::nullopt, {}, std::nullopt},
    {"saw", 220, kCyan, kYellow, kBlack},
    {"spear", 200, kCyan, kYellow, kWhite},
    // One slash of a series: the next is 20 steps away and the sign stays lit until the third.
    {"knife", 20, kCyan, kYellow, std::nullopt},
    {"scythe", 370, kCyan, kYellow, kBlack},
    {"axe", 270, kCyan, kYellow, kWhite},
    {"shield", 200, kCyan, kYellow, Color{0.7f, 0.7f, 0.7f}}, // the next skill a bash
};

class ReloadWeaponTest : public ReloadTest {
protected:
    ReloadWeapon* Skeleton() {
        auto* w = weapon->GetComponent<ReloadWeapon>();
        if (auto* shield = weapon->GetComponent<Bouclier>()) shield->Power = Bouclier::kBash;
        return w;
    }
    // The sign's halo is drawn: it shows the ready state at a glance, and never while reloading.
    static bool Glows(const ReloadWeapon* w) {
        auto* glow = w->symboleUlt->gameObject()->GetComponent<ReadyGlow>();
        return glow && glow->halo->enabled() && glow->halo->color.WithAlpha(1) == w->symboleUlt->color;
    }
};

TEST_F(ReloadWeaponTest, AReleaseSetsTheReloadAndTheSignShowsTheStateOnEitherSide) {
    for (const Row& row : kRows) {
        for (bool two : {false, true}) {
            SCOPED_TRACE(std::string(row.id) + (two ? ", fighter 2" : ", fighter 1"));
            Ready(row.id, two);
            ReloadWeapon* w = Skeleton();
            ASSERT_NE(w, nullptr);
            const Color ready = two ? row.ready2 : row.ready1.value_or(Color{});
            if (row.ready1) {
                EXPECT_EQ(w->symboleUlt->color, ready);
                EXPECT_TRUE(Glows(w));
            } else {
                EXPECT_EQ(w->symboleUlt, nullptr);
            }
            Release({0.6f, 0.8f});
            EXPECT_EQ(w->Cooldown, row.reload);
            EXPECT_EQ(Skills(), 1);
            if (row.ready1) {
                EXPECT_EQ(w->symboleUlt->color, row.used.value_or(ready));
                EXPECT_EQ(Glows(w), !row.used) << "the halo goes out with the ready colour";
            }
            // Lit again on the step the counter reaches 0.
            Step(row.reload - 1);
            if (row.used) {
                EXPECT_NE(w->symboleUlt->color, ready);
            }
            Step();
            EXPECT_EQ(w->Cooldown, 0);
            if (row.ready1) {
                EXPECT_EQ(w->symboleUlt->color, ready);
                EXPECT_TRUE(Glows(w)) << "and comes back with it";
            }
            Step(400); // every skill over before the next row
            rt.Destroy(fighter->gameObject());
            MatchStats::Reset();
            Step();
        }
    }
}

TEST_F(ReloadWeaponTest, AStickHeldPastTheReadyStepFiresOnceOnItsRelease) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        Ready(row.id);
        ReloadWeapon* w = Skeleton();
        Push();
        Step(30);
        EXPECT_EQ(Skills(), 0) << "held: nothing yet";
        EXPECT_TRUE(w->PowerhitReady);
        Let();
        Step();
        EXPECT_EQ(Skills(), 1);
        EXPECT_FALSE(w->PowerhitReady);
        Step(row.reload + 50);
        EXPECT_EQ(Skills(), 1) << "a release fires once";
        rt.Destroy(fighter->gameObject());
        MatchStats::Reset();
        Step(400);
    }
}

TEST_F(ReloadWeaponTest, APushDuringTheReloadDoesNotArmItMustComeAgainOnceReady) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        Ready(row.id);
        ReloadWeapon* w = Skeleton();
        Release();
        ASSERT_EQ(Skills(), 1);
        Step(row.reload / 2);
        Release(); // still reloading
        EXPECT_FALSE(w->PowerhitReady);
        EXPECT_FALSE(w->directionChosen);
        while (w->Cooldown > 0) Step();
        Step(20);
        EXPECT_EQ(Skills(), 1) << "the early release was used up";
        Release();
        EXPECT_EQ(Skills(), 2) << "a push once ready arms it again";
        rt.Destroy(fighter->gameObject());
        MatchStats::Reset();
        Step(400);
    }
}

} // namespace
} // namespace vf::test
