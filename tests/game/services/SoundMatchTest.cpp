// Sound is presentation: whether it is on, and with it the hit sounds and an arena's ambience,
// a simulated match plays every physics step the same.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/match/GameBegin.h"
#include "core/match/MatchStats.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

class SoundMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }
};

struct Trace {
    std::vector<std::array<float, 6>> steps;
    int winner = 0;
};

// Two computers at level 4, a hammer against an axe, on the windy Cloud Kingdom.
Trace Play(bool sound, uint64_t seed) {
    SimulatedMatchSettings settings;
    settings.mode = GameMode::Single;
    settings.level1 = 4;
    settings.level2 = 4;
    settings.weapon1 = 1;
    settings.weapon2 = 2;
    settings.map = 21;
    SimulatedMatch match(settings, seed);
    SaveGameData::Sound().SetValue(sound);
    Trace trace;
    int64_t seen = match.steps();
    for (int frame = 0; frame < 60000 && !match.ended(); ++frame) {
        match.Step();
        if (match.steps() == seen) continue;
        seen = match.steps();
        GameBegin* m = GameBegin::Instance;
        const Vector3 a = m->Character1->Corps1->transform()->position();
        const Vector3 b = m->Character2->Corps1->transform()->position();
        trace.steps.push_back({a.x, a.y, b.x, b.y, m->LeftHealthBar->GetComponentInChildren<barre>(true)->Hp,
                               m->RightHealthBar->GetComponentInChildren<barre>(true)->Hp});
    }
    trace.winner = match.winner();
    SaveGameData::Sound().SetValue(true);
    return trace;
}

TEST_F(SoundMatch, SoundOnOrOffLeavesEveryPhysicsStepOfASimulatedMatchAsItWas) {
    for (uint64_t seed : {4u, 9u}) {
        SCOPED_TRACE(seed);
        const Trace silent = Play(false, seed);
        const Trace heard = Play(true, seed);
        ASSERT_NE(silent.winner, 0) << "the match ended";
        EXPECT_EQ(heard.winner, silent.winner);
        ASSERT_EQ(heard.steps.size(), silent.steps.size());
        for (size_t i = 0; i < silent.steps.size(); ++i) ASSERT_EQ(heard.steps[i], silent.steps[i]) << "step " << i;
    }
}

} // namespace
} // namespace vf
