/*
 * Renders lines offscreen and checks them by the pixels they light: width and colour along the
 * length, points that follow the object, and the closing side of a loop. Each drawing test sets up
 * a renderer, runs a frame, then probes the captured image at world points. The last test needs no
 * frame and checks only the stored positions and the log.
 */
#include <gtest/gtest.h>

#include "GraphicsFixture.h"
#include "platform/core/Log.h"
#include "platform/graphics/LineRenderer.h"

namespace vf::testing {
namespace {

class LineRendererTest : public OffscreenScene {
protected:
    // Height in pixels of the lit run through a device column, and the colour at its middle.
    int ColumnCoverage(float worldX, Color& middle) const {
        // The column's middle is taken at world y = 0, so this suits only lines that run along
        // that axis.
        Vector2 p = Screen::ToDevice(camera->WorldToScreenPoint({worldX, 0}));
        int x = static_cast<int>(p.x), lit = 0;
        // Everything in the column that differs from the background counts, so the line must be
        // the only thing drawn there. The wide tolerance leaves out faint edge pixels.
        for (int y = 0; y < frame->height; ++y)
            if (!Near(frame->At(x, y), kBackground, 0.1f)) ++lit;
        middle = frame->At(x, static_cast<int>(p.y));
        return lit;
    }
};

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEnd) {
    auto* line = Make<LineRenderer>("line");
    line->positions = {{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}};
    line->startWidth = 0.2f;
    line->endWidth = 2.0f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    RenderFrame();

    float ppu = camera->PixelsPerUnit();
    struct Probe {
        float x;
        float t; // share of the length
    };
    for (Probe probe : {Probe{-4, 0.1f}, Probe{0, 0.5f}, Probe{4, 0.9f}}) {
        Color middle;
        int lit = ColumnCoverage(probe.x, middle);
        // At x = -4, a tenth of the way along, the width is 0.2 + 0.1 * 1.8 = 0.38 units, or about
        // 27 pixels at 72 per unit.
        float expectedWidth = Mathf::Lerp(0.2f, 2.0f, probe.t) * ppu;
        EXPECT_NEAR(static_cast<float>(lit), expectedWidth, 3.0f) << "at x = " << probe.x;
        EXPECT_TRUE(ColorIs(middle, Color::Lerp(line->startColor, line->endColor, probe.t), 0.03f)) << "at x = " << probe.x;
    }
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    auto* line = Make<LineRenderer>("line", {2, 1, 0});
    line->useWorldSpace = false;
    line->positions = {{0, 0, 0}, {1, 0, 0}};
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = {0, 1, 0, 1};
    line->transform()->SetEulerZ(90);
    // The local end (1, 0) scales to (2, 0), turns to (0, 2) and lands at (2, 3).
    line->transform()->SetLocalScale({2, 2, 1});
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({2, 2.5f}), line->startColor)) << "runs up, two units long";
    EXPECT_TRUE(ColorIs(PixelAtWorld({2.4f, 2}), line->startColor)) << "one unit wide after scaling";
    EXPECT_TRUE(ColorIs(PixelAtWorld({3.5f, 1}), kBackground));
    EXPECT_NEAR(line->WorldBounds().max.y, 1 + 2 + 0.5f, 1e-4f);
}

TEST_F(LineRendererTest, LoopClosesTheLine) {
    auto* line = Make<LineRenderer>("triangle");
    line->positions = {{-2, -1, 0}, {2, -1, 0}, {0, 2, 0}};
    line->startWidth = line->endWidth = 0.2f;
    RenderFrame();
    // (-1, 0.5) is halfway between the last point (0, 2) and the first (-2, -1).
    EXPECT_TRUE(ColorIs(PixelAtWorld({-1, 0.5f}), kBackground)) << "open: no side from the last point back";
    line->loop = true;
    RenderFrame();
    EXPECT_TRUE(ColorIs(PixelAtWorld({-1, 0.5f}), Color::White()));
}

TEST_F(LineRendererTest, OutOfRangePositionIsReportedAndIgnored) {
    auto* line = Make<LineRenderer>("line");
    line->SetPositionCount(2);
    LogCapture log;
    line->SetPosition(2, {1, 1, 0});
    line->SetPosition(1, {3, 0, 0});
    EXPECT_TRUE(log.Contains("LineRenderer: position 2 is out of range (2 positions)"));
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Vector3{3, 0, 0}));
}

} // namespace
} // namespace vf::testing
