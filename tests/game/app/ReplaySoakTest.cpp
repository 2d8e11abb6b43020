// Many matches in one process through the game's own replays: every match ends, and each reload of
// the same fight leaves exactly what the first one did (objects in the runtime, bodies in the
// physics world), so nothing piles up or dangles from one match to the next. The sanitizer build
// runs it too, where a freed object still in use aborts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SimulatedMatch.h"
#include "app/VexfoldGame.h"
#include "core/match/GameBegin.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "progression/GameData.h"

namespace vf {
namespace {

constexpr int kMatches = 24;

int WeaponIndex(const std::string& name) {
    const auto& weapons = GameData::LoadCatalogue().Value()->Weapons;
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i].Name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no weapon named " << name;
    return 0;
}
constexpr int64_t kStepLimit = kMatches * 180 * 50;

TEST(ReplaySoak, ReplaysLeaveTheSameWorldBehindEveryTime) {
    {
        Runtime content(0);
        ASSERT_TRUE(VexfoldGame::LoadContent(content, true));
    }
    for (GameMode mode : {GameMode::Single, GameMode::Versus}) {
        SCOPED_TRACE(GameModeName(mode));
        SimulatedMatchSettings settings;
        settings.mode = mode;
        settings.level1 = 6;
        settings.level2 = 6;
        settings.map = 4;
        // Skill weapons whose effects reach the whole fighter, the inactive weapons in its holder
        // included: the path on which a weapon's body outlived its object after a replay.
        settings.weapon1 = WeaponIndex("Magnifying Glass");
        settings.weapon2 = WeaponIndex("Paper Fan");
        SimulatedMatch match(settings, 3);
        ASSERT_TRUE(match.Ready());
        // Counted in the step each fight's scene has been rebuilt, before anything of the fight
        // happened (a raised shield, say, brings a body of its own).
        std::vector<size_t> objects;
        std::vector<int> bodies;
        Ref<GameBegin> counted;
        while (match.matchesEnded() < kMatches && match.steps() < kStepLimit) {
            match.Step();
            GameBegin* current = GameBegin::Instance;
            if (!current || current == counted.Get()) continue;
            counted = current;
            objects.push_back(match.runtime().objects().size());
            bodies.push_back(PhysicsWorld::Of(match.runtime()).bodyCount());
        }
        EXPECT_EQ(match.matchesEnded(), kMatches) << "every match ends";
        ASSERT_GE(objects.size(), static_cast<size_t>(kMatches)) << "a fresh scene for every match";
        for (size_t i = 1; i < objects.size(); ++i) {
            EXPECT_EQ(objects[i], objects[0]) << "fight " << i << " bodies " << bodies[i];
            EXPECT_EQ(bodies[i], bodies[0]) << "fight " << i;
        }
    }
}

} // namespace
} // namespace vf
