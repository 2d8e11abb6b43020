// The 1280 x 720 canvas fitted into different output sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Letterbox.h"

namespace vf {
namespace {

// Checks the letterbox fit through its viewport numbers and its two point conversions, without
// drawing anything. The parameterised test runs the same geometric checks on each listed output
// size, then sends points to the output and back. Two plain tests add hand-computed bar sizes and
// the zero-sized output.
struct SizeCase {
    int width, height;
};

class LetterboxFit : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LetterboxFit, CentresTheCanvasAtItsAspectAndRoundTrips) {
    const auto [w, h] = GetParam();
    Letterbox box = Letterbox::Fit(w, h);
    // Fills one dimension, keeps 16:9, bars equal on both sides to the pixel.
    EXPECT_TRUE(box.viewportWidth == w || box.viewportHeight == h);
    EXPECT_NEAR(static_cast<float>(box.viewportWidth) / static_cast<float>(box.viewportHeight), 16.0f / 9.0f, 0.01f);
    // The bracket is the right-hand bar. An odd remainder cannot be split evenly, so the two bars
    // may differ by one pixel.
    EXPECT_LE(std::abs(box.viewportX - (w - box.viewportX - box.viewportWidth)), 1);
    EXPECT_LE(std::abs(box.viewportY - (h - box.viewportY - box.viewportHeight)), 1);

    Vector2 origin = box.ToOutput({0, 0}), far = box.ToOutput({kDesignWidth, kDesignHeight});
    EXPECT_FLOAT_EQ(origin.x, static_cast<float>(box.viewportX));
    EXPECT_FLOAT_EQ(origin.y, static_cast<float>(box.viewportY));
    // The far corner gets a pixel of slack because the scaled canvas need not be whole: 1000 x
    // 1000 gives a height of 562.5.
    EXPECT_NEAR(far.x, static_cast<float>(box.viewportX + box.viewportWidth), 1.0f);
    EXPECT_NEAR(far.y, static_cast<float>(box.viewportY + box.viewportHeight), 1.0f);

    // The last point lies off the canvas, so a conversion that clamped would fail here.
    for (Vector2 logical : {Vector2{0, 0}, Vector2{640, 360}, Vector2{1279.5f, 719.5f}, Vector2{-20, 800}}) {
        Vector2 back = box.ToLogical(box.ToOutput(logical));
        EXPECT_NEAR(back.x, logical.x, 1e-3f);
        EXPECT_NEAR(back.y, logical.y, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(OutputSizes, LetterboxFit,
                         ::testing::Values(SizeCase{1280, 720}, SizeCase{1920, 1080}, SizeCase{1000, 1000},
                                           SizeCase{2560, 720}, SizeCase{801, 601}, SizeCase{1366, 768},
                                           SizeCase{3840, 2400}));

TEST(LetterboxTest, BarsGoWhereTheOutputIsTooLong) {
    Letterbox wide = Letterbox::Fit(2000, 720); // too wide: bars left and right
    EXPECT_EQ(wide.viewportY, 0);
    EXPECT_EQ(wide.viewportX, 360);
    EXPECT_FLOAT_EQ(wide.scale, 1.0f);
    Letterbox tall = Letterbox::Fit(1280, 1000); // too tall: bars top and bottom
    EXPECT_EQ(tall.viewportX, 0);
    EXPECT_EQ(tall.viewportY, 140);
    // A bar pixel maps outside the canvas.
    EXPECT_LT(wide.ToLogical({100, 300}).x, 0);
}

TEST(LetterboxTest, MinimisedOutputKeepsConversionsFinite) {
    Letterbox box = Letterbox::Fit(0, 0);
    // A scale of zero would make this conversion divide by zero; only finiteness is required, not
    // a particular point.
    Vector2 p = box.ToLogical({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(box.viewportWidth, 0);
}

} // namespace
} // namespace vf
