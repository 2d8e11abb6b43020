/*
 * Renders sprites off screen and reads back single pixels at world positions to check placement,
 * scale, mirroring, tint, visibility and batching. Each test builds its objects, calls RenderFrame
 * and only then samples, because pixels, visibility and draw statistics describe the last rendered
 * frame. Sample points are chosen a little inside or outside an expected edge, so a wrong size or
 * direction changes the colour found there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GraphicsFixture.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/render/VectorDrawing.h"

namespace vf::testing {
namespace {

class SpriteRendererTest : public OffscreenScene {};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Turned by 90 degrees, the parent carries the child's local (1, 0) to world (2, 1 + 1). The box
// then reaches 0.5 up and down but 0.2 to each side, so a sample 0.4 above the centre hits and one
// 0.4 beside it misses.
TEST_F(SpriteRendererTest, DrawsWhereItsTransformPlacesIt) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({2, 1, 0});
    parent->transform()->SetEulerZ(90);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0}); // the parent's +x points up: world (2, 2)
    auto* box = child->AddComponent<SpriteRenderer>();
    box->SetBox({1, 0.4f}); // long along local x, which is world y
    box->color = kRed;
    RenderFrame();

    EXPECT_TRUE(ColorIs(PixelAtWorld({2, 2}), kRed));
    EXPECT_TRUE(ColorIs(PixelAtWorld({2, 2.4f}), kRed)) << "the long side runs up";
    EXPECT_TRUE(ColorIs(PixelAtWorld({2.4f, 2}), kBackground)) << "and it is narrow across";
    EXPECT_TRUE(ColorIs(PixelAtWorld({3, 1}), kBackground)) << "nothing at the unrotated place";
    EXPECT_TRUE(box->isVisible());
}

TEST_F(SpriteRendererTest, ScaleAndShapesUseLocalUnits) {
    auto* circle = Make<SpriteRenderer>("circle", {-3, 0, 0});
    circle->SetCircle(0.5f);
    circle->color = kGreen;
    circle->transform()->SetLocalScale({2, 2, 1}); // radius 1 in the world
    auto* ring = Make<SpriteRenderer>("ring", {3, 0, 0});
    // The samples place the band inside the given radius: with width 0.3 it spans 0.7 to 1, so
    // 0.85 is its middle and 1.1 is clear of it.
    ring->SetRing(1, 0.3f);
    ring->color = kRed;
    RenderFrame();

    EXPECT_TRUE(ColorIs(PixelAtWorld({-3 + 0.9f, 0}), kGreen));
    EXPECT_TRUE(ColorIs(PixelAtWorld({-3 + 1.1f, 0}), kBackground));
    EXPECT_TRUE(ColorIs(PixelAtWorld({3, 0}), kBackground)) << "a ring is hollow";
    EXPECT_TRUE(ColorIs(PixelAtWorld({3 + 0.85f, 0}), kRed));
    EXPECT_TRUE(ColorIs(PixelAtWorld({3 + 1.1f, 0}), kBackground));
}

// The slanted edge is y = x - 1 and the filled part lies below it. At x = 1.5 the edge is at 0.5,
// so the sample at -0.5 is inside. Each mirrored copy is sampled at the mirrored point, and where
// the plain shape would have been.
TEST_F(SpriteRendererTest, FlipMirrorsAboutTheObjectsAxes) {
    // A right-angled triangle filling the lower-right half of a unit square right of the origin.
    auto make = [&](const char* name, Vector3 at, bool flipX, bool flipY) {
        auto* s = Make<SpriteRenderer>(name, at);
        s->SetPolygon({{0, -1}, {2, -1}, {2, 1}});
        s->color = kRed;
        s->flipX = flipX;
        s->flipY = flipY;
        return s;
    };
    make("plain", {-4, 0, 0}, false, false);
    make("flipX", {0, 2.5f, 0}, true, false);
    make("flipY", {4, -2, 0}, false, true);
    RenderFrame();

    EXPECT_TRUE(ColorIs(PixelAtWorld({-4 + 1.5f, -0.5f}), kRed));
    EXPECT_TRUE(ColorIs(PixelAtWorld({-4 - 1.5f, -0.5f}), kBackground));
    EXPECT_TRUE(ColorIs(PixelAtWorld({-1.5f, 2.5f - 0.5f}), kRed)) << "flipX: on the left";
    EXPECT_TRUE(ColorIs(PixelAtWorld({1.5f, 2.5f - 0.5f}), kBackground));
    EXPECT_TRUE(ColorIs(PixelAtWorld({4 + 1.5f, -2 + 0.5f}), kRed)) << "flipY: upside down";
    // Upside down, the slanted edge passes y = -0.5 at x = 1.5, so the sample goes to -0.7 to stay
    // off the edge.
    EXPECT_TRUE(ColorIs(PixelAtWorld({4 + 1.5f, -2 - 0.7f}), kBackground));
}

// No shape is set, so this relies on a new renderer's default shape covering its origin.
TEST_F(SpriteRendererTest, ColourTintsAndAlphaBlendsOverTheBackground) {
    auto* solid = Make<SpriteRenderer>("solid", {-3, 0, 0});
    solid->color = {0.2f, 0.6f, 1, 1};
    auto* faded = Make<SpriteRenderer>("faded", {3, 0, 0});
    faded->color = {1, 1, 1, 0.5f};
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({-3, 0}), solid->color));
    // Half-transparent white lands midway between the background and white. The wider tolerance
    // leaves room for rounding in the blend.
    EXPECT_TRUE(ColorIs(PixelAtWorld({3, 0}), Color::Lerp(kBackground, Color::White(), 0.5f), 0.03f));

    // Changing colour between frames is what health bars and fades do.
    solid->color = kGreen;
    faded->color.a = 0;
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({-3, 0}), kGreen));
    EXPECT_TRUE(ColorIs(PixelAtWorld({3, 0}), kBackground));
}

// Covers both ways to hide a sprite: deactivating the whole object and disabling just the
// component.
TEST_F(SpriteRendererTest, HiddenWhenDisabledOrInactive) {
    auto* a = Make<SpriteRenderer>("a", {-3, 0, 0});
    auto* b = Make<SpriteRenderer>("b", {3, 0, 0});
    a->color = b->color = kRed;
    RenderFrame();
    // Without this a sprite that had not been drawn at all would pass the checks for background
    // below.
    ASSERT_TRUE(ColorIs(PixelAtWorld({-3, 0}), kRed));

    a->gameObject()->SetActive(false);
    b->SetEnabled(false);
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({-3, 0}), kBackground));
    EXPECT_TRUE(ColorIs(PixelAtWorld({3, 0}), kBackground));
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    a->gameObject()->SetActive(true);
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({-3, 0}), kRed));
}

// isVisible tells the outcome of the last frame, so a frame is rendered after each move before it
// is read.
TEST_F(SpriteRendererTest, OutsideTheViewIsNotVisible) {
    auto* s = Make<SpriteRenderer>("s", {50, 0, 0});
    RenderFrame();
    EXPECT_FALSE(s->isVisible());
    s->transform()->SetPosition({0, 0, 0});
    RenderFrame();
    EXPECT_TRUE(s->isVisible());
}

// The picture's unit square is stretched to 4 by 2, so the filled half covers x from -2 to 2 and y
// from 0 to 1 in the world. The fill is white, so multiplying by the tint gives the tint itself.
TEST_F(SpriteRendererTest, DrawingIsScaledToSizeUprightAndTinted) {
    // The top half of the picture is filled; drawing units are y down, so the top is y < 0.
    Result<VectorDrawing> drawing = VectorDrawing::Parse(
        R"({"layers": [{"shape": "polygon", "points": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0], [-0.5, 0]], "fill": "#ffffff"}]})",
        "test");
    ASSERT_TRUE(drawing) << drawing.Error();
    auto* s = Make<SpriteRenderer>("pic", {0, 0, 0});
    s->SetDrawing(std::make_shared<const VectorDrawing>(*drawing), {4, 2});
    s->color = kGreen;
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({1.8f, 0.5f}), kGreen)) << "upper half, 4 wide";
    EXPECT_TRUE(ColorIs(PixelAtWorld({0, -0.5f}), kBackground)) << "the lower half is empty";
    EXPECT_TRUE(ColorIs(PixelAtWorld({2.2f, 0.5f}), kBackground));
}

// Draw order is three shapes, the text at order 1, then two shapes at order 2. That makes 3 + 1 +
// 2 = 6 objects drawn, but two mesh draws, because the text interrupts the run of shapes and the
// batch has to be closed before it.
TEST_F(SpriteRendererTest, ConsecutiveShapesShareOneDrawCallUntilTextComesBetween) {
    for (int i = 0; i < 3; ++i) Make<SpriteRenderer>("low", {static_cast<float>(i), 0, 0});
    auto* label = Make<TextMesh>("label", {0, 2, 0});
    label->text = "between";
    label->sortingOrder = 1;
    for (int i = 0; i < 2; ++i) Make<SpriteRenderer>("high", {static_cast<float>(i), -2, 0})->sortingOrder = 2;
    RenderFrame();
    const RenderStats& stats = RenderSystem::Of(rt).lastFrameStats();
    EXPECT_EQ(stats.drawn, 6);
    EXPECT_EQ(stats.meshDraws, 2);
    EXPECT_EQ(stats.textDraws, 1);
}

} // namespace
} // namespace vf::testing
