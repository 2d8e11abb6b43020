// Sound is presentation: whether it is on, and with it the hit sounds and an arena's ambience,
// a simulated match plays every physics step the same.
#include <gtest/gtest.h>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "game/support/MatchTrace.h"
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

// Two computers at level 4, a hammer against an axe, on the windy Cloud Kingdom.
test::MatchTrace Play(bool sound, uint64_t seed) {
    SimulatedMatchSettings settings;
    settings.mode = GameMode::Single;
    settings.level1 = 4;
    settings.level2 = 4;
    settings.weapon1 = 1;
    settings.weapon2 = 2;
    settings.map = 21;
    SimulatedMatch match(settings, seed);
    SaveGameData::Sound().SetValue(sound);
    test::MatchTrace trace = test::RecordSteps(match);
    SaveGameData::Sound().SetValue(true);
    return trace;
}

TEST_F(SoundMatch, SoundOnOrOffLeavesEveryPhysicsStepOfASimulatedMatchAsItWas) {
    for (uint64_t seed : {4u, 9u}) {
        SCOPED_TRACE(seed);
        test::ExpectSameSteps(Play(false, seed), Play(true, seed));
    }
}

} // namespace
} // namespace vf
