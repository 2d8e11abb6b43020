/*
 * Checks which renderers the world pass picks and in what order, without drawing anything. The
 * tests create sprites, have the pass collect them for the main camera, and compare object names
 * with the expected sequence. The last test covers the world bounds that decide whether a sprite
 * is inside the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/WorldPass.h"

namespace vf::testing {
namespace {

class RenderOrderTest : public GraphicsScene {
protected:
    // Collects afresh on each call, so a test can change the scene and ask again without running a
    // frame.
    std::vector<std::string> Order() {
        WorldPass& pass = RenderSystem::Of(rt).worldPass();
        pass.Collect(*camera);
        std::vector<std::string> names;
        for (Renderer* r : pass.drawOrder()) names.push_back(r->gameObject()->name());
        return names;
    }
};

// Each key only breaks ties in the one before it: bgNeg comes first on layer -1 despite its order
// of 99, and back precedes the tied sprites through its order of -5 although its z is the lowest.
TEST_F(RenderOrderTest, LayerThenOrderThenFartherZThenCreation) {
    struct Row {
        const char* name;
        int layer, order;
        float z;
    };
    // Created in this order; the expected drawing order is below.
    const Row rows[] = {
        {"fx", 2, 0, 0},      {"bgFar", 0, 0, 5},   {"bgNear", 0, 0, 1}, {"hudLow", 3, -1, 0},
        {"tieA", 1, 0, 0},    {"tieB", 1, 0, 0},    {"front", 1, 5, 9},  {"back", 1, -5, -9},
        {"bgNeg", -1, 99, 0}, {"tieC", 1, 0, 0},
    };
    for (const Row& row : rows) {
        auto* s = Make<SpriteRenderer>(row.name, {0, 0, row.z});
        s->sortingLayerOrder = row.layer;
        s->sortingOrder = row.order;
    }
    EXPECT_EQ(Order(), (std::vector<std::string>{"bgNeg", "bgFar", "bgNear", "back", "tieA", "tieB", "tieC", "front",
                                                 "fx", "hudLow"}));
}

TEST_F(RenderOrderTest, OnlyEnabledRenderersOnActiveObjectsInsideTheViewTakePart) {
    Make<SpriteRenderer>("shown");
    Make<SpriteRenderer>("disabled")->SetEnabled(false);
    Make<SpriteRenderer>("inactive")->gameObject()->SetActive(false);
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("underInactiveParent", parent->transform());
    child->AddComponent<SpriteRenderer>();
    parent->SetActive(false);
    Make<SpriteRenderer>("farAway", {100, 0, 0});
    // The view ends at x = 8.89 and the sprite is centred at 9.29, so its left edge at 8.79 is
    // just inside.
    auto* edge = Make<SpriteRenderer>("reachesIn", {camera->ViewBounds().max.x + 0.4f, 0, 0});
    edge->SetBox({1, 1}); // half a unit wide each side: its left edge is inside the view
    auto* destroyed = Make<SpriteRenderer>("destroyed");
    rt.Destroy(destroyed->gameObject());
    rt.FlushDestroyed();

    EXPECT_EQ(Order(), (std::vector<std::string>{"shown", "reachesIn"}));
    // Only farAway counts as culled; disabled, inactive and destroyed renderers are not included.
    EXPECT_EQ(RenderSystem::Of(rt).worldPass().stats().culled, 1);

    parent->SetActive(true);
    // The child returns to its place by creation, not to the end.
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown", "underInactiveParent", "reachesIn"}));
}

TEST_F(RenderOrderTest, RotatedAndScaledBoundsFollowTheTransform) {
    auto* bar = Make<SpriteRenderer>("bar", {0, 0, 0});
    bar->SetBox({4, 0.2f});
    bar->transform()->SetEulerZ(90);
    bar->transform()->SetLocalScale({2, 1, 1});
    Bounds2D b = bar->WorldBounds();
    EXPECT_NEAR(b.Size().x, 0.2f, 1e-4f);
    // The length of 4 doubles along the local x axis, which the rotation turns upright.
    EXPECT_NEAR(b.Size().y, 8, 1e-4f);

    bar->outlineWidth = 0.2f;
    bar->flipX = true;
    b = bar->WorldBounds();
    // The outline adds half its width on each side, 0.2 + 2 * 0.1, and flipping leaves the size
    // alone.
    EXPECT_NEAR(b.Size().x, 0.4f, 1e-4f);
}

} // namespace
} // namespace vf::testing
