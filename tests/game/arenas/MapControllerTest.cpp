/*
 * Fills a MapController's map list and checks what its tournament draw hands back: an even spread,
 * the one map there is, or an empty prefab. A last case lets the controller load the shipped
 * arenas and compares its lists with the catalogue. The fixture puts a new controller on a new
 * object for each test, and drawn maps are told apart by prefab name, so their builders can return
 * null.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "arenas/ArenaCatalog.h"
#include "arenas/MapController.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

class MapControllerTest : public GameTest {
protected:
    MapController* controller = GameObject::Create("maps")->AddComponent<MapController>();
};

TEST_F(MapControllerTest, TournamentMapsAreDrawnEvenlyAndAlwaysInRange) {
    for (int i = 0; i < 24; ++i) controller->Maps.push_back(Prefab("m" + std::to_string(i), [](Transform*) { return nullptr; }));
    std::map<std::string, int> counts;
    const int draws = 48000;
    for (int n = 0; n < draws; ++n) ++counts[controller->GetTournamentRandomMap().name()];
    // A map that is never drawn has no entry in counts, so the loop below could not notice it; the
    // size check does.
    ASSERT_EQ(counts.size(), 24u) << "every map is drawn, and only those";
    for (const auto& [name, count] : counts) {
        EXPECT_EQ(name[0], 'm');
        // Integer division gives 48000 / 24 = 2000 expected draws and 2000 / 5 = 400 of slack, so
        // 1600 to 2400 passes.
        EXPECT_NEAR(count, draws / 24, draws / 24 / 5) << name;
    }
}

TEST_F(MapControllerTest, OneMapIsAlwaysThatMap) {
    controller->Maps = {Prefab("only", [](Transform*) { return nullptr; })};
    for (int n = 0; n < 50; ++n) EXPECT_EQ(controller->GetTournamentRandomMap().name(), "only");
}

TEST_F(MapControllerTest, NoMapsGiveAnEmptyTemplateAndALogLine) {
    LogCapture log;
    Prefab none = controller->GetTournamentRandomMap();
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Contains("MapController: no maps to choose a tournament map from"));
}

TEST_F(MapControllerTest, TheShippedArenasFillMapsAndPicturesInOrder) {
    controller->UseShippedArenas();
    ASSERT_EQ(controller->Maps.size(), static_cast<size_t>(ArenaCatalog::kArenaCount));
    ASSERT_EQ(controller->MapSprites.size(), controller->Maps.size());
    for (int i = 0; i < ArenaCatalog::kArenaCount; ++i) {
        EXPECT_EQ(controller->Maps[static_cast<size_t>(i)].name(), ArenaCatalog::Get(i)->id);
        EXPECT_NE(controller->MapSprites[static_cast<size_t>(i)], nullptr);
    }
    EXPECT_TRUE(controller->SurrvialMaps.empty());
    EXPECT_EQ(MapController::RandomMapIndex, 0);
    EXPECT_EQ(MapController::Instance(), controller);
}

} // namespace
} // namespace vf
