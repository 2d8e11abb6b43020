// What the blade and lunge skills send out comes from pools built with the weapon: once a skill
// has run through once (buffers grown, contacts met), running it again allocates nothing.
#include <gtest/gtest.h>

#include "ReloadFixture.h"
#include "support/AllocationCount.h"
#include "weapons/blades/lightsab.h"
#include "weapons/lunge/Bouclier.h"

namespace vf::test {
namespace {

class SkillPoolsTest : public ReloadTest {
protected:
    // A push toward the opponent, let go, and the skill's whole course and reload.
    void OneSkill(int steps) {
        Release({1, 0.2f});
        Step(steps);
    }
};

TEST_F(SkillPoolsTest, ASkillRunAgainAllocatesNothing) {
    struct Case {
        const char* id;
        int steps; // long enough for the skill, its objects' lives and its reload
    } cases[] = {
        {"katana", 380},       {"plasma_blade", 40}, {"saw", 225},    {"spear", 205}, {"knife", 25},
        {"scythe", 375},       {"axe", 410},         {"shield", 205}, {"boot", 205},  {"gloves", 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Ready(c.id, false, "sword", -2, 1);
        if (auto* sabre = weapon->GetComponent<lightsab>()) {
            // A charged lightning on every release.
            sabre->CancelInvoke();
            sabre->power = lightsab::kLightning;
        }
        for (int warmUp = 0; warmUp < 2; ++warmUp) {
            if (auto* sabre = weapon->GetComponent<lightsab>()) sabre->powerAcitavtion = true;
            OneSkill(c.steps);
        }
        device->ClearPlayed();
        if (auto* sabre = weapon->GetComponent<lightsab>()) sabre->powerAcitavtion = true;
        if (auto* shield = weapon->GetComponent<Bouclier>()) shield->Power = Bouclier::kShockWave;
        const uint64_t before = AllocationCount();
        OneSkill(c.steps);
        EXPECT_EQ(AllocationCount() - before, 0u);
        EXPECT_EQ(Skills(), 3);
        rt.Destroy(fighter->gameObject());
        rt.Destroy(opponent->gameObject());
        MatchStats::Reset();
        Step();
    }
}

} // namespace
} // namespace vf::test
