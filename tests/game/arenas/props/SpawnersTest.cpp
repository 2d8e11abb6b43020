// The spawners' timing, placement and pools: the falling-block rain and the meteor shower.
#include <gtest/gtest.h>

#include <vector>

#include "arenas/props/Createrrain.h"
#include "arenas/props/MeteoreApparition.h"
#include "game/arenas/props/PropTestFixture.h"

namespace vf {
namespace {

class Spawners : public test::PropTest {
protected:
    // Blocks that stay where they are put: what the spawner does is all that moves them.
    static Prefab Marker(int* built) {
        return Prefab("marker", [built](Transform* parent) {
            ++*built;
            return GameObject::Create("marker", parent);
        });
    }
    static int Active(const std::vector<Ref<GameObject>>& pool) {
        int n = 0;
        for (GameObject* go : pool) n += go && go->activeSelf();
        return n;
    }
};

TEST_F(Spawners, ABlockRainMakesItsPoolAtStartDropsAfterItsFirstWaitThenEveryPeriod) {
    GameObject* go = GameObject::Create("rain");
    go->transform()->SetEulerZ(30);
    auto* rain = go->AddComponent<Createrrain>();
    int built = 0;
    rain->bloc = Marker(&built);
    rain->MinPosition = -4;
    rain->MaxPosition = 6;
    rain->hauteurObjectmin = 10;
    rain->hauteurObjectmax = 12;
    Step();
    ASSERT_EQ(rain->blocs.size(), 3u);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(Active(rain->blocs), 0) << "the pool starts inactive";
    for (GameObject* block : rain->blocs) EXPECT_EQ(block->transform()->parent(), go->transform());

    // Drops at 5 s, then every 10 s (the first step above came at 0.02 s).
    struct Row {
        double until; // seconds of play since the spawner started
        int active;
    };
    const Row rows[] = {{4.9, 0}, {5.1, 1}, {14.9, 1}, {15.1, 2}, {25.1, 3}};
    double played = 0.02;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.until);
        RunSeconds(row.until - played);
        played = row.until;
        EXPECT_EQ(Active(rain->blocs), row.active);
    }
    for (GameObject* block : rain->blocs) {
        const Vector3 p = block->transform()->position();
        EXPECT_GE(p.x, -4);
        EXPECT_LE(p.x, 6);
        EXPECT_GE(p.y, 10);
        EXPECT_LE(p.y, 12);
        EXPECT_NEAR(block->transform()->eulerZ(), 30, 1e-4f) << "the spawner's rotation";
    }
    EXPECT_NEAR(rain->blocPoolPosition.x, rain->blocs[2]->transform()->position().x, 1e-5f) << "the last drop";
    EXPECT_NEAR(rain->blocPoolPosition.y, rain->blocs[2]->transform()->position().y, 1e-5f);

    // With every block in play the next drop is skipped: nothing moves, nothing is made.
    std::vector<Vector3> before;
    for (GameObject* block : rain->blocs) before.push_back(block->transform()->position());
    RunSeconds(10);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(rain->blocs[i]->transform()->position(), before[i]);
    EXPECT_EQ(built, 3);

    // A spent block is free again and the next drop takes that very one.
    GameObject* spent = rain->blocs[1];
    spent->SetActive(false);
    RunSeconds(10);
    EXPECT_TRUE(spent->activeSelf());
    EXPECT_NE(spent->transform()->position(), before[1]);
    EXPECT_EQ(built, 3);
}

TEST_F(Spawners, AMeteorShowerDropsOnlyWhileSwitchedOnFromHighAboveItsRange) {
    GameObject* go = GameObject::Create("MeteoreApparition");
    go->transform()->SetPosition({3, 0});
    auto* shower = go->AddComponent<MeteoreApparition>();
    int built = 0;
    shower->bloc = Marker(&built);
    shower->fireTime = 0.5f;
    shower->pooledAmount = 2;
    shower->MinPosition = -10;
    shower->MaxPosition = 10;
    RunSeconds(2);
    ASSERT_EQ(built, 2);
    EXPECT_EQ(Active(shower->blocs), 0) << "off: nothing falls";

    shower->Enable = true;
    RunSeconds(0.3); // drops come 0.5 s apart: one in this while
    ASSERT_EQ(Active(shower->blocs), 1);
    const Vector3 p = shower->blocs[0]->transform()->position();
    EXPECT_GE(p.x, 3 - 10.0f);
    EXPECT_LE(p.x, 3 + 10.0f);
    EXPECT_EQ(p.y, MeteoreApparition::kDropHeight);
    EXPECT_EQ(p.x, 3 + shower->xpos);
    RunSeconds(0.5);
    EXPECT_EQ(Active(shower->blocs), 2);
    shower->Enable = false;
    shower->blocs[0]->SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(Active(shower->blocs), 1) << "switched off again";
    EXPECT_EQ(built, 2);
}

} // namespace
} // namespace vf
