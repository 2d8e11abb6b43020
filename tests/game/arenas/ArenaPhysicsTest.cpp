// The arenas as the fighters meet them: every shipped arena instantiated headless and probed with
// physics queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaColliders.h"
#include "arenas/GameMap.h"
#include "arenas/map.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace vf {
namespace {

// Builds arenas without graphics and questions them with rays and point overlaps, the way a
// fighter's body would meet them. Most tests walk the whole catalogue: Instantiate puts one arena
// into the world, the probes run, and Remove takes it out before the next one is built at the same
// coordinates. Meanwhile the kill hook collects the surfaces that end a match in kills, which the
// tests compare with what their queries hit.
class ArenaPhysics : public GameTest {
protected:
    // One call of the kill hook. The surface is only borrowed: it belongs to the arena and must
    // not be used after Remove.
    struct Kill {
        GameObject* surface;
        bool trigger;
    };
    std::vector<Kill> kills;

    void SetUp() override {
        // The hook is shared by all arenas and captures this fixture, so TearDown has to empty it;
        // otherwise an arena built later would call into a fixture that no longer exists.
        ArenaBuilder::onKillSurface = [this](GameObject* surface, bool trigger) { kills.push_back({surface, trigger}); };
    }
    void TearDown() override { ArenaBuilder::onKillSurface = nullptr; }

    GameObject* Instantiate(int index) {
        // Cleared before the template is fetched, so reports made while building, instantiating or
        // ticking all belong to this arena, and no pointers to the previous one remain.
        kills.clear();
        GameObject* root = ArenaBuilder::Template(index).Instantiate();
        rt.Tick(1.0 / 50);
        return root;
    }
    void Remove(GameObject* root) {
        rt.Destroy(root);
        // The tick lets the destruction take effect; otherwise the old colliders could still
        // answer the next arena's queries.
        rt.Tick(1.0 / 50);
    }
    // What is at a point: the tags of everything there, triggers marked, in a fixed order.
    static std::string TagAt(Vector2 p) {
        std::vector<std::string> tags;
        for (Collider2D* c : Physics2D::OverlapCircleAll(p, 0.01f, kAllLayers, true))
            tags.push_back(c->gameObject()->tag() + (c->isTrigger() ? " trigger" : ""));
        // The order of query results carries no meaning, so sorting makes two places comparable as
        // text. Ground overlapping a kill trigger reads "Untagged trigger, sol" either way.
        // Duplicates stay, and an empty place gives an empty string.
        std::sort(tags.begin(), tags.end());
        std::string all;
        for (const std::string& tag : tags) all += (all.empty() ? "" : ", ") + tag;
        return all;
    }
};

TEST_F(ArenaPhysics, EverySpawnStandsOnGroundAtZeroWithRoomAbove) {
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const std::string id = ArenaCatalog::Get(i)->id;
        GameObject* root = Instantiate(i);
        ASSERT_NE(root, nullptr) << id;
        EXPECT_EQ(root->GetComponent<map>()->MapNum, i);
        ASSERT_NE(root->GetComponent<GameMap>()->data, nullptr);
        for (float side : {-1.0f, 1.0f}) {
            // The whole spawn area, not only its middle, is ground at y = 0.
            for (float x : {5.2f, 8.0f, 10.8f}) {
                // The ray starts at y = 5, so a platform hanging lower than that over the spawn
                // would be hit first and fail the height check below.
                RaycastHit2D hit = Physics2D::Raycast({side * x, 5}, {0, -1}, 20);
                ASSERT_TRUE(hit) << id << " at x = " << side * x;
                EXPECT_EQ(hit.collider->gameObject()->tag(), ArenaColliders::kGroundTag) << id << " at x = " << side * x;
                EXPECT_EQ(hit.collider->gameObject()->layer(), ArenaColliders::kSceneryLayer) << id;
                EXPECT_NEAR(hit.point.y, 0, 0.05f) << id << " at x = " << side * x;
            }
            // Six units clear over the fighter's place.
            RaycastHit2D up = Physics2D::Raycast({side * 8, 0.1f}, {0, 1}, 6);
            EXPECT_FALSE(up) << id << ": something " << up.distance << " above the spawn";
        }
        Remove(root);
    }
}

// A fighter stands 4.2 units tall: wherever the floor is at y = 0 it can walk on without its
// head meeting the underside of a platform.
TEST_F(ArenaPhysics, FightersWalkTheFloorUnderEveryPlatform) {
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const std::string id = ArenaCatalog::Get(i)->id;
        GameObject* root = Instantiate(i);
        int floor = 0;
        // A step of 0.25 is exact in a float, so the loop lands on 25 and takes 201 samples.
        for (float x = -25; x <= 25; x += 0.25f) {
            RaycastHit2D down = Physics2D::Raycast({x, 0.5f}, {0, -1}, 1);
            // Pits, raised or sunken ground and surfaces with another tag are left out; the
            // headroom rule applies to the level floor.
            if (!down || std::fabs(down.point.y) > 0.05f || down.collider->gameObject()->tag() != ArenaColliders::kGroundTag)
                continue;
            ++floor;
            // The ray ends at y = 4.8, which leaves 0.6 above a fighter's head.
            RaycastHit2D up = Physics2D::Raycast({x, 0.05f}, {0, 1}, 4.75f);
            EXPECT_FALSE(up) << id << ": something " << up.distance << " above the floor at x = " << x;
        }
        // More than 60 samples at 0.25 apart make up at least 15 units, though not necessarily in
        // one stretch. The count also fails an arena where no floor was found and nothing was
        // checked.
        EXPECT_GT(floor, 60) << id << ": the fighters' floor is at least 15 units wide";
        Remove(root);
    }
}

TEST_F(ArenaPhysics, EveryArenaIsClosedByHighWallsAndADeepKillArea) {
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const ArenaLayout& layout = *ArenaCatalog::Get(i);
        GameObject* root = Instantiate(i);
        for (float side : {-1.0f, 1.0f}) {
            // At y = 16 the first thing hit on the way out has to be the wall, so a platform at
            // that height would fail as well.
            RaycastHit2D wall = Physics2D::Raycast({0, 16}, {side, 0}, 100);
            ASSERT_TRUE(wall) << layout.id;
            EXPECT_EQ(wall.collider->gameObject()->tag(), ArenaColliders::kWallTag) << layout.id;
            EXPECT_GE(std::fabs(wall.point.x), 20) << layout.id;
            // Comparing the whole text demands exactly one collider here, a solid wall with
            // nothing overlapping it.
            EXPECT_EQ(TagAt({side * (layout.bounds.halfWidth + 1), 30}), ArenaColliders::kWallTag) << layout.id;
        }
        EXPECT_EQ(TagAt({0, -40}), "Untagged trigger") << layout.id;
        EXPECT_EQ(TagAt({layout.bounds.halfWidth - 1, -40}), "Untagged trigger") << layout.id;
        bool deepReported = false;
        // The trigger flag must come with the name, so a solid surface called "deep kill" would
        // not count.
        for (const Kill& k : kills) deepReported = deepReported || (k.surface->name() == "deep kill" && k.trigger);
        EXPECT_TRUE(deepReported) << layout.id;
        Remove(root);
    }
}

TEST_F(ArenaPhysics, GameplayPiecesAreMirrorSymmetric) {
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const std::string id = ArenaCatalog::Get(i)->id;
        GameObject* root = Instantiate(i);
        // Only the first mismatch is reported, since one misplaced piece can differ at dozens of
        // the 68 by 68 sample points. Tags and trigger flags are compared, not materials or looks.
        int differences = 0;
        // Off the half-unit grid the layouts are drawn on, so no sample sits on an edge.
        for (float x = 0.37f; x < 34; x += 0.5f)
            for (float y = -13.87f; y < 20; y += 0.5f)
                if (TagAt({x, y}) != TagAt({-x, y})) {
                    if (differences++ == 0) ADD_FAILURE() << id << " differs at (" << x << ", " << y << ")";
                }
        Remove(root);
    }
}

TEST_F(ArenaPhysics, PitsEndInAKillSurfaceBeforeTheDeepOne) {
    // Wherever the floor leaves a gap, something below it ends the match well before y = -40.
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const ArenaLayout& layout = *ArenaCatalog::Get(i);
        GameObject* root = Instantiate(i);
        for (float x = -layout.bounds.halfWidth + 0.25f; x < layout.bounds.halfWidth; x += 0.5f) {
            // Passing true lets the ray stop at triggers too. It reaches down to y = -35, and each
            // column must meet something on the way.
            RaycastHit2D hit = Physics2D::Raycast({x, 25}, {0, -1}, 60, kAllLayers, true);
            ASSERT_TRUE(hit) << layout.id << " at x = " << x;
            bool solid = !hit.collider->isTrigger();
            // A column whose first hit is solid is skipped, even when that is a platform hanging
            // over a pit.
            if (solid) continue;
            EXPECT_GT(hit.point.y, -14) << layout.id << ": a fighter falls far before dying at x = " << x;
        }
        Remove(root);
    }
}

TEST_F(ArenaPhysics, TheLavaPitHasLavaAFighterCanFallInto) {
    const int lavaPit = 19;
    // The index is tied to the id, so reordering the catalogue fails here and not in the probes
    // below.
    ASSERT_EQ(ArenaCatalog::Get(lavaPit)->id, "lava_pit");
    GameObject* root = Instantiate(lavaPit);
    int lava = 0;
    // Each comparison adds 0 or 1. The deep area is left out because its report would otherwise
    // pass for a pool.
    for (const Kill& k : kills) lava += k.surface->name() != "deep kill" && k.trigger;
    EXPECT_GE(lava, 2) << "both outer pools";
    // The fighters meet on solid rock; behind each of them, just below the plateau's edge, is lava.
    RaycastHit2D middle = Physics2D::Raycast({0, 1}, {0, -1}, 10, kAllLayers, true);
    ASSERT_TRUE(middle);
    EXPECT_FALSE(middle.collider->isTrigger());
    EXPECT_NEAR(middle.point.y, 0, 0.05f);
    for (float x : {-14.0f, 14.0f, -20.0f, 20.0f}) {
        RaycastHit2D hit = Physics2D::Raycast({x, 1}, {0, -1}, 10, kAllLayers, true);
        ASSERT_TRUE(hit) << x;
        EXPECT_TRUE(hit.collider->isTrigger()) << x;
        EXPECT_NEAR(hit.point.y, -2.5f, 0.05f) << x;
        bool reported = false;
        // The same object must be both hit and reported; a report from another pool is not enough.
        for (const Kill& k : kills) reported = reported || k.surface == hit.collider->gameObject();
        EXPECT_TRUE(reported) << "the hook hears of the lava at x = " << x;
    }
    Remove(root);
}

TEST_F(ArenaPhysics, BouncyPadsAreTaggedAndSpringy) {
    int pads = 0;
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        GameObject* root = Instantiate(i);
        for (Collider2D* c : root->GetComponentsInChildren<Collider2D>()) {
            if (c->gameObject()->tag() != ArenaColliders::kBouncyTag) continue;
            ++pads;
            EXPECT_FLOAT_EQ(c->bounciness(), ArenaColliders::kBounciness);
            EXPECT_FALSE(c->isTrigger());
        }
        Remove(root);
    }
    // The total is taken over all arenas, so a single arena may have no pads. It also keeps the
    // test from passing when the tag matches nothing.
    EXPECT_GE(pads, 10);
}

TEST_F(ArenaPhysics, EachKindOfPieceGetsItsTagTriggerAndHook) {
    // The first three fields go into the piece and the rest are expected of its collider. All the
    // rows but the spikes ask for a trigger, yet only the lava becomes one: the flag counts for
    // Kill pieces alone, and a solid Kill piece is still reported.
    struct Row {
        PieceKind kind;
        Material material;
        bool trigger;
        const char* tag;
        bool isTrigger;
        float bounciness;
        bool reported;
    };
    const Row rows[] = {
        {PieceKind::Ground, Material::Grass, true, "sol", false, 0, false},
        {PieceKind::Platform, Material::Wood, true, "sol", false, 0, false},
        {PieceKind::Wall, Material::Brick, true, "mur", false, 0, false},
        {PieceKind::Bouncy, Material::Bounce, true, "rebond", false, 0.6f, false},
        {PieceKind::Kill, Material::Lava, true, "Untagged", true, 0, true},
        {PieceKind::Kill, Material::Spikes, false, "Untagged", false, 0, true},
    };
    ArenaLayout layout;
    layout.id = "kinds";
    for (size_t i = 0; i < std::size(rows); ++i) {
        ArenaPiece piece;
        piece.kind = rows[i].kind;
        piece.material = rows[i].material;
        piece.trigger = rows[i].trigger;
        // Centres 3 apart with a width of 2 leave gaps of 1, so the query at each centre meets a
        // single piece.
        piece.center = {static_cast<float>(i) * 3, 2};
        piece.size = {2, 1};
        layout.pieces.push_back(piece);
    }
    // A rotated box becomes a polygon in place.
    ArenaPiece tilted;
    tilted.center = {0, 8};
    tilted.size = {4, 1};
    tilted.rotation = 30;
    layout.pieces.push_back(tilted);
    layout.background.layers.push_back({});
    // This arena is built directly and not through Instantiate, so the list has to be emptied
    // here.
    kills.clear();
    GameObject* root = ArenaBuilder::Build(layout);
    rt.Tick(1.0 / 50);
    for (size_t i = 0; i < std::size(rows); ++i) {
        Collider2D* c = Physics2D::OverlapPoint({static_cast<float>(i) * 3, 2}, kAllLayers, true);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->gameObject()->tag(), rows[i].tag) << i;
        EXPECT_EQ(c->gameObject()->layer(), ArenaColliders::kSceneryLayer) << i;
        EXPECT_EQ(c->isTrigger(), rows[i].isTrigger) << i;
        EXPECT_FLOAT_EQ(c->bounciness(), rows[i].bounciness) << i;
        bool reported = false;
        for (const Kill& k : kills)
            if (k.surface == c->gameObject()) reported = k.trigger == rows[i].isTrigger;
        EXPECT_EQ(reported, rows[i].reported) << i;
    }
    float c30 = std::cos(30 * kDeg2Rad), s30 = std::sin(30 * kDeg2Rad);
    // The point lies 1.8 along the tilted axis, at about (1.56, 8.9), inside the half length of 2.
    // The unrotated point (1.8, 8) is 0.9 off that axis, beyond the half height of 0.5.
    EXPECT_NE(Physics2D::OverlapPoint(Vector2{1.8f * c30, 8 + 1.8f * s30}), nullptr) << "along the tilted box";
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2{1.8f, 8}), nullptr) << "where the box would be unrotated";
    // The layout lists just two Kill pieces; Build adds the deep area itself.
    EXPECT_EQ(kills.size(), 3u) << "two hazards and the deep kill area";
    Remove(root);
}

TEST_F(ArenaPhysics, PropSlotsAreNamedMarkers) {
    GameObject* root = Instantiate(0);
    Transform* centre = root->transform()->Find("PropSlots/centre");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->position(), (Vector3{0, 9, 0}));
    // A slot carries nothing but its transform, so it can neither collide nor draw.
    EXPECT_TRUE(centre->gameObject()->components().empty());
    Remove(root);
}

} // namespace
} // namespace vf
