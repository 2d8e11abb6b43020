/*
 * Checks the camera's geometry and the choice of main camera with no graphics device attached. The
 * geometry tests set the size and position of the fixture's tagged camera, then compare its bounds
 * and point conversions with hand-worked pixels on a 1280 x 720 screen. The selection tests change
 * which cameras are enabled, active, tagged or destroyed and ask again after each change, so every
 * step builds on the one before.
 */
#include <gtest/gtest.h>

#include "GraphicsFixture.h"

namespace vf::testing {
namespace {

class CameraTest : public GraphicsScene {};

TEST_F(CameraTest, ViewIsTwiceTheSizeHighAndFollowsTheScreenAspect) {
    camera->orthographicSize = 4;
    camera->transform()->SetPosition({10, -2, -10});
    Bounds2D view = camera->ViewBounds();
    EXPECT_FLOAT_EQ(view.Size().y, 8);
    EXPECT_FLOAT_EQ(view.Size().x, 8 * 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(view.Center().x, 10);
    EXPECT_FLOAT_EQ(view.Center().y, -2);
    // 720 pixels over 8 units of height gives 90.
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 90);
}

TEST_F(CameraTest, ProjectionMapsTheViewOntoTheScreenAndBack) {
    camera->orthographicSize = 5;
    camera->transform()->SetPosition({3, 1, 0});
    Bounds2D view = camera->ViewBounds();
    struct Case {
        Vector2 world;
        Vector2 screen;
    };
    const Case cases[] = {
        {{3, 1}, {640, 360}},
        {view.min, {0, 0}},                       // bottom-left corner: screen origin, y up
        {view.max, {1280, 720}},
        {{3, 6}, {640, 720}},                     // top edge
        {{3 - 1, 1 + 2}, {640 - 72, 360 + 144}},  // 72 pixels per unit
    };
    for (const Case& c : cases) {
        Vector2 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.world.x << ", " << c.world.y;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.world.x << ", " << c.world.y;
        // The way back starts from the computed point, not the table's, so rounding in both
        // directions adds up within this tolerance.
        Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_EQ(back.z, 0);
        // The device mapping is the same point with y flipped.
        Vector2 device = camera->WorldToDevice().Apply(c.world);
        EXPECT_NEAR(device.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(device.y, Screen::height - c.screen.y, 1e-3f);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstEnabled) {
    Camera* first = Make<Camera>("first");
    Camera* second = Make<Camera>("second");
    EXPECT_EQ(Camera::main(), camera) << "the tagged one, though it is not the only one";

    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first) << "creation order, not the order of enabling";

    // The tag outranks creation order: second wins although first is older and enabled.
    second->gameObject()->SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), second);
    rt.Destroy(second->gameObject());
    rt.FlushDestroyed();
    EXPECT_EQ(Camera::main(), first);
}

// Uses no fixture, because GraphicsScene would create a camera in SetUp.
TEST(CameraWithoutRuntimeObjects, MainIsNullWithoutCameras) {
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace vf::testing
