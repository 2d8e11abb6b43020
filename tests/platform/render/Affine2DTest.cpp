// Composition order, rotation sense and inversion of the 2D affine used for every draw call.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Affine2D.h"

namespace vf {
namespace {

// Compares each axis by itself, so the tolerance is per coordinate and not a distance.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(Affine2DTest, ComposesRightToLeftLikeFunctionCalls) {
    Affine2D move = Affine2D::Translation({10, 0}), turn = Affine2D::Rotation(90);
    // Turn first, then move.
    ExpectNear((move * turn).Apply({1, 0}), {10, 1});
    // Move first, then turn.
    ExpectNear((turn * move).Apply({1, 0}), {0, 11});
    // TRS scales (1, 1) to (2, 3), turns it to (-3, 2), then moves it.
    ExpectNear(Affine2D::TRS({5, 5}, 90, {2, 3}).Apply({1, 1}), {2, 7});
}

TEST(Affine2DTest, RotationTurnsXTowardsY) {
    ExpectNear(Affine2D::Rotation(90).Apply({1, 0}), {0, 1});
    ExpectNear(Affine2D::Rotation(-90).Apply({1, 0}), {0, -1});
    // Both coordinates are non-zero, so a wrong sign on either axis shows.
    ExpectNear(Affine2D::Rotation(180).Apply({2, 1}), {-2, -1});
}

TEST(Affine2DTest, VectorsIgnoreTranslation) {
    Affine2D xf = Affine2D::TRS({100, 50}, 90, {2, 2});
    // Scaled to (2, 0), then turned to (0, 2). The next line puts the same vector through as a
    // point, which adds (100, 50) and gives (100, 52).
    ExpectNear(xf.ApplyVector({1, 0}), {0, 2});
    ExpectNear(xf.Apply({1, 0}), {100, 52});
}

TEST(Affine2DTest, InverseUndoesEveryKindOfPlacement) {
    // Covers a stretched turn, a mirrored one, a product whose turn between two uneven scales adds
    // shear, and a very small scale far from the origin.
    const std::vector<Affine2D> cases = {
        Affine2D::Identity(),
        Affine2D::TRS({640, 360}, 37, {3, 0.25f}),
        Affine2D::TRS({-5, 12}, -120, {-1, 2}),
        Affine2D::Scale({1, -1}) * Affine2D::Rotation(15) * Affine2D::Scale({4, 0.5f}),
        Affine2D::Translation({1e3f, -2e3f}) * Affine2D::Scale(0.001f),
    };
    for (const Affine2D& xf : cases) {
        auto inverse = xf.Inverse();
        ASSERT_TRUE(inverse);
        for (Vector2 p : {Vector2{0, 0}, Vector2{1, -2}, Vector2{300, 40}}) {
            Vector2 back = inverse->Apply(xf.Apply(p));
            // The allowance grows with the point's size, since float error does too: about 0.001
            // at the origin and 0.3 for (300, 40).
            ExpectNear(back, p, 1e-3f * (1 + p.Magnitude()));
        }
        // Checks the product in the other order, inverse first and then the transform.
        ExpectNear((xf * *inverse).Apply({7, 9}), {7, 9}, 1e-2f);
    }
}

TEST(Affine2DTest, CollapsingOrBrokenMatricesHaveNoInverse) {
    // A zero scale flattens the plane onto a line, so points cannot be told apart again.
    EXPECT_FALSE(Affine2D::Scale({1, 0}).Inverse());
    // The determinant is 1 * 4 - 2 * 2 = 0 although no entry is zero.
    EXPECT_FALSE((Affine2D{1, 2, 2, 4, 0, 0}).Inverse());
    // Comparisons with NaN are false, so a plain test for a zero determinant would let this one
    // through.
    EXPECT_FALSE((Affine2D{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1, 0, 0}).Inverse());
}

TEST(Affine2DTest, ScaleMeasuresAndMirrorDetection) {
    Affine2D squash = Affine2D::TRS({3, 4}, 30, {4, 1});
    // The square root of 4 * 1, not the average 2.5; the turn and the move have no effect on
    // either measure.
    EXPECT_NEAR(squash.MeanScale(), 2.0f, 1e-4f);
    EXPECT_NEAR(squash.MaxScale(), 4.0f, 1e-4f);
    EXPECT_FALSE(squash.IsMirrored());
    EXPECT_TRUE(Affine2D::Scale({-1, 1}).IsMirrored());
    // Two flips together are a half turn, which keeps the orientation.
    EXPECT_FALSE(Affine2D::Scale({-1, -1}).IsMirrored());
}

} // namespace
} // namespace vf
