// Shapes tessellated, drawn offscreen and read back: placement, coverage and anti-aliasing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Tessellator.h"

namespace vf::test {
namespace {

// Draws tessellated shapes through the fixture's mesh and compares the pixels read back with
// geometry computed independently here. Fills under several affines and round strokes go through
// distance functions, negative inside, which CompareCoverage turns into expected coverage. The
// other drawing tests sample chosen pixels or sum columns, where joins, caps, notches, orientation
// or colour would show a mistake. The last test inspects the mesh vertices without rendering.
// Tests that draw several cases clear the shared mesh before each new one, so that a frame holds a
// single shape.
constexpr Color kWhite = Color::White();

// Distance to the parallelogram an affine makes of a rectangle, exact away from its corners.
DistanceField ParallelogramDistance(const Affine2D& xf, const Rect& r) {
    Vector2 c[4] = {xf.Apply({r.x, r.y}), xf.Apply({r.Right(), r.y}), xf.Apply({r.Right(), r.Bottom()}),
                    xf.Apply({r.x, r.Bottom()})};
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    // Captures by value, so the corner array and centre are copied and outlive this function.
    return [=](Vector2 p) {
        float d = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            Vector2 a = c[i], b = c[(i + 1) % 4];
            Vector2 n = Vector2{b.y - a.y, a.x - b.x}.Normalized();
            // Turns each normal away from the centre, so a mirrored affine, which reverses the
            // corner order, still gives negative distances inside.
            if (Vector2::Dot(n, centre - a) > 0) n = -n;
            // The largest of the four edge distances wins. Beyond a corner this is too small: 3 px
            // past one edge and 4 px past the next of a rectangle gives 4, while the true distance
            // is 5. That is why callers leave the corners out.
            d = std::max(d, Vector2::Dot(n, p - a));
        }
        return d;
    };
}

// Accepts points at least margin from all four transformed corners. The margin is in output
// pixels, whatever the affine's scale.
std::function<bool(Vector2)> AwayFromCorners(const Affine2D& xf, const Rect& r, float margin) {
    Vector2 c[4] = {xf.Apply({r.x, r.y}), xf.Apply({r.Right(), r.y}), xf.Apply({r.Right(), r.Bottom()}),
                    xf.Apply({r.x, r.Bottom()})};
    return [=](Vector2 p) {
        for (Vector2 corner : c)
            if (Vector2::Distance(p, corner) < margin) return false;
        return true;
    };
}

// The name labels failures and also selects the rectangle in RectFor, so the two must be kept in
// step.
struct AffineCase {
    const char* name;
    Affine2D xf;
};

// Placements that break naive feathering: tiny and huge unit sizes, squash, mirror, rotation.
std::vector<AffineCase> Placements() {
    return {
        {"identity offset", Affine2D::Translation({0.3f, 0.6f})},
        {"tiny units", Affine2D::Translation({640.3f, 360.2f}) * Affine2D::Scale(0.01f)},
        {"huge units", Affine2D::Translation({640.3f, 360.2f}) * Affine2D::Scale(400.0f)},
        {"rotated 30", Affine2D::TRS({640.4f, 360.1f}, 30, {1, 1})},
        {"squashed", Affine2D::TRS({640.4f, 360.1f}, 0, {3.0f, 0.4f})},
        {"mirrored x", Affine2D::TRS({640.4f, 360.1f}, 0, {-1.5f, 1})},
        {"mirrored y rotated squashed", Affine2D::TRS({640.4f, 360.1f}, -50, {0.6f, -2.5f})},
    };
}

// Picks local sizes that cover a useful area once transformed: 40000 units at 0.01 and 1 unit at
// 400 both come to 400 px. A renamed case falls through to the default, where "tiny units" would
// shrink to 3 x 2 px and leave too few edge pixels for the shape checks.
Rect RectFor(const AffineCase& c) {
    if (std::string(c.name) == "identity offset") return {300, 200, 500, 260};
    if (std::string(c.name) == "tiny units") return {-20000, -12000, 40000, 24000};
    if (std::string(c.name) == "huge units") return {-0.5f, -0.3f, 1.0f, 0.6f};
    return {-150, -100, 300, 200};
}

TEST_F(OffscreenTest, FilledRectCoverageMatchesIdealEdgesUnderEveryPlacement) {
    for (const AffineCase& c : Placements()) {
        SCOPED_TRACE(c.name);
        Rect r = RectFor(c);
        mesh_.Clear();
        Tessellator::FillRect(mesh_, c.xf, r, kWhite);
        CapturedFrame frame = Render(mesh_);
        ExpectAntiAliasedShape(CompareCoverage(frame, ParallelogramDistance(c.xf, r), AwayFromCorners(c.xf, r, 3)));
    }
}

TEST_F(OffscreenTest, EllipseCoverageMatchesIdealEdgesUnderEveryPlacement) {
    for (const AffineCase& c : Placements()) {
        SCOPED_TRACE(c.name);
        Rect r = RectFor(c);
        Vector2 centre = r.Center(), radii = r.Size() * 0.5f;
        mesh_.Clear();
        Tessellator::FillEllipse(mesh_, c.xf, centre, radii, kWhite);
        CapturedFrame frame = Render(mesh_);
        auto inverse = c.xf.Inverse();
        // Stops the test here, because the distance function below dereferences the inverse.
        ASSERT_TRUE(inverse);
        // First-order distance to the level set f = 1, computed in pixel space through the inverse map.
        DistanceField distance = [&](Vector2 p) {
            Vector2 q = inverse->Apply(p) - centre;
            float f = q.x * q.x / (radii.x * radii.x) + q.y * q.y / (radii.y * radii.y) - 1.0f;
            Vector2 gradLocal{2 * q.x / (radii.x * radii.x), 2 * q.y / (radii.y * radii.y)};
            // Gradient in pixel space: inverse-transpose of the linear part applied to the local gradient.
            Vector2 g{inverse->a * gradLocal.x + inverse->b * gradLocal.y,
                      inverse->c * gradLocal.x + inverse->d * gradLocal.y};
            // Dividing by the gradient's length turns the unitless f into pixels. For a radius of
            // 100 px and a point 101 px out, f is 0.0201 and the gradient 0.0202, giving about
            // 0.995 px. The estimate drifts far from the edge, but there only its sign and being
            // past 1.5 px matter.
            return f / g.Magnitude();
        };
        ExpectAntiAliasedShape(CompareCoverage(frame, distance));
    }
}

TEST_F(OffscreenTest, CircleIsSolidInsideUntouchedOutsideAndSoftOnTheEdge) {
    const Vector2 centre{640.3f, 360.7f};
    const float radius = 100;
    Tessellator::FillCircle(mesh_, Affine2D::Identity(), centre, radius, {1, 0, 0, 1});
    CapturedFrame frame = Render(mesh_);
    EXPECT_EQ(frame.At(640, 360), (Color{1, 0, 0, 1}));
    // The pixel centre is 102.8 px from the circle's centre, beyond any feather, so exact black is
    // expected.
    EXPECT_EQ(frame.At(640, 360 + 103), Color::Black());
    EXPECT_EQ(frame.At(640 - 103, 360), Color::Black());
    // Along a radius the colour steps from full to nothing through one or two partial pixels.
    int partial = 0;
    // On this row the ideal edge is near x = 740.3, so the scan from 735 to 745 spans the whole
    // ramp. The ideal ramp makes only pixel 740 partial; a second is tolerated for vertex
    // snapping.
    for (int x = 640 + 95; x < 640 + 106; ++x) {
        float r = frame.At(x, 360).r;
        if (r > 0.02f && r < 0.98f) ++partial;
    }
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 2);
}

// Round joins and caps make a stroke exactly the set of points within half the width of the line.
float DistanceToPolyline(const std::vector<Vector2>& pts, Vector2 p) {
    float best = INFINITY;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], ab = pts[i + 1] - a;
        // Clamping keeps the nearest point on the segment, which produces the round ends: from
        // (0,0) to (10,0), the point (13,4) gives t = 1.3, clamped to 1, and a distance of 5.
        // Consecutive points must differ, or this divides by zero.
        float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / ab.SqrMagnitude());
        best = std::min(best, Vector2::Distance(p, a + ab * t));
    }
    return best;
}

TEST_F(OffscreenTest, RoundStrokeCoversExactlyTheBandAroundTheLine) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float width;
    };
    // The cases stress different joins: the hairpin nearly doubles back, and the short segments
    // are about 7 px long under a 20 px stroke. The thin line is at most 1.25 px deep, so no pixel
    // counts as interior and gaps can only show up in the edge measurements.
    const std::vector<Case> cases = {
        {"zigzag", {{100.3f, 300.2f}, {250, 150}, {400, 300}, {550, 150}, {700, 300}}, 24},
        {"hairpin", {{200.5f, 200.5f}, {900, 260}, {200, 320}}, 30},
        {"short segments", {{300, 400}, {306, 396}, {312, 400}, {318, 396}, {324, 400}, {600, 420}}, 20},
        {"thin", {{100, 600}, {600, 650}, {1100, 600}}, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesh_.Clear();
        Tessellator::StrokePolyline(mesh_, Affine2D::Identity(), c.points, false, c.width, c.width, kWhite);
        CapturedFrame frame = Render(mesh_);
        float half = c.width * 0.5f;
        ExpectAntiAliasedShape(
            CompareCoverage(frame, [&](Vector2 p) { return DistanceToPolyline(c.points, p) - half; }));
    }
}

TEST_F(OffscreenTest, TranslucentStrokeIsEvenlyCoveredThroughItsJoins) {
    // Overlapping triangles would blend twice and show darker spots at the joins.
    std::vector<Vector2> wave;
    // The 41 points run from x = 100 to 1100 and swing 120 px around y = 360, so the rows scanned
    // below contain the whole stroke.
    for (int i = 0; i <= 40; ++i) {
        float t = static_cast<float>(i);
        wave.push_back({100.0f + 25.0f * t, 360.0f + 120.0f * std::sin(0.4f * t)});
    }
    for (LineJoin join : {LineJoin::Round, LineJoin::Miter}) {
        mesh_.Clear();
        Tessellator::StrokePolyline(mesh_, Affine2D::Identity(), wave, false, 16, 16, kWhite.WithAlpha(0.5f),
                                    {join, LineCap::Round});
        CapturedFrame frame = Render(mesh_);
        // Starting at the opposite extremes makes the checks fail if no pixel is sampled.
        float lo = 1, hi = 0;
        for (int y = 220; y < 500; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (DistanceToPolyline(wave, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) < 6.0f) {
                    // Staying within 6 px of the centre line of a stroke 8 px to each side keeps
                    // the feather out of the range. White at half alpha gives 0.5 on black; a
                    // second blend would give 0.75.
                    lo = std::min(lo, frame.At(x, y).r);
                    hi = std::max(hi, frame.At(x, y).r);
                }
        EXPECT_NEAR(lo, 0.5f, 0.03f);
        EXPECT_NEAR(hi, 0.5f, 0.03f);
    }
}

TEST_F(OffscreenTest, StrokeWidthChangesAlongTheLineAndCapsEndItAsAsked) {
    const std::vector<Vector2> line = {{100, 360.5f}, {1100, 360.5f}};
    // Summing a column gives the stroke's vertical thickness in pixels, partial edge pixels
    // included, which is its width because the line is horizontal.
    auto columnCoverage = [](const CapturedFrame& f, int x) {
        float sum = 0;
        for (int y = 0; y < f.height; ++y) sum += f.At(x, y).r;
        return sum;
    };
    Tessellator::StrokePolyline(mesh_, Affine2D::Identity(), line, false, 4, 44, kWhite,
                                {LineJoin::Round, LineCap::Butt});
    CapturedFrame butt = Render(mesh_);
    // The width grows from 4 to 44 over 1000 px, so a quarter of the way along it is 4 + 40 * 0.25
    // = 14, and at three quarters 34.
    EXPECT_NEAR(columnCoverage(butt, 350), 14.0f, 0.6f);
    EXPECT_NEAR(columnCoverage(butt, 850), 34.0f, 0.6f);
    EXPECT_EQ(butt.At(1097, 360).r, 1.0f);
    EXPECT_EQ(butt.At(1102, 360).r, 0.0f);

    // The mesh still holds the butt-capped stroke, which must not be drawn again with the round
    // one.
    mesh_.Clear();
    Tessellator::StrokePolyline(mesh_, Affine2D::Identity(), line, false, 4, 44, kWhite,
                                {LineJoin::Round, LineCap::Round});
    CapturedFrame round = Render(mesh_);
    EXPECT_EQ(round.At(1115, 360).r, 1.0f); // inside the 22 px end cap
    EXPECT_EQ(round.At(1125, 360).r, 0.0f);
}

TEST_F(OffscreenTest, MiterJoinFillsTheCornerThatRoundAndBevelCut) {
    const std::vector<Vector2> corner = {{300, 500}, {600, 500}, {600, 200}};
    Vector2 outerCorner{600 + 18, 500 + 18}; // miter tip of a 40 px line is at +20, +20
    // The sampled pixel is about 26 px from the corner point, outside the 20 px radius of a round
    // join. A right-angle miter is about 1.41 times the line width, so a limit of 4 allows it and
    // 1.2 cuts it off.
    for (auto [join, limit, filled] :
         {std::tuple{LineJoin::Miter, 4.0f, true}, std::tuple{LineJoin::Round, 4.0f, false},
          std::tuple{LineJoin::Miter, 1.2f, false}}) {
        mesh_.Clear();
        Tessellator::StrokePolyline(mesh_, Affine2D::Identity(), corner, false, 40, 40, kWhite,
                                    {join, LineCap::Butt, limit});
        CapturedFrame frame = Render(mesh_);
        EXPECT_EQ(frame.At(static_cast<int>(outerCorner.x), static_cast<int>(outerCorner.y)).r, filled ? 1.0f : 0.0f)
            << "join " << static_cast<int>(join) << " limit " << limit;
        EXPECT_EQ(frame.At(600, 500).r, 1.0f);
    }
}

TEST_F(OffscreenTest, ConcavePolygonLeavesItsNotchEmptyInEitherWinding) {
    // A U open at y = 0, with its notch spanning x 30 to 70 and y 0 to 80. Filling the convex hull
    // instead would cover both notch samples.
    std::vector<Vector2> u = {{0, 0}, {30, 0}, {30, 80}, {70, 80}, {70, 0}, {100, 0}, {100, 110}, {0, 110}};
    std::vector<Vector2> reversed(u.rbegin(), u.rend());
    const Affine2D xf = Affine2D::Translation({500, 200}) * Affine2D::Scale(3);
    for (const auto* pts : {&u, &reversed}) {
        mesh_.Clear();
        Tessellator::FillPolygon(mesh_, xf, *pts, kWhite);
        CapturedFrame frame = Render(mesh_);
        auto at = [&](Vector2 local) {
            Vector2 p = xf.Apply(local);
            return frame.At(static_cast<int>(p.x), static_cast<int>(p.y)).r;
        };
        EXPECT_EQ(at({50, 40}), 0.0f);  // the notch
        EXPECT_EQ(at({50, 5}), 0.0f);   // the notch's mouth
        EXPECT_EQ(at({15, 40}), 1.0f);  // left arm
        EXPECT_EQ(at({85, 40}), 1.0f);  // right arm
        EXPECT_EQ(at({50, 95}), 1.0f);  // base
        EXPECT_EQ(at({110, 50}), 0.0f); // outside
    }
}

TEST_F(OffscreenTest, AsymmetricShapeLandsWhereTheAffineSays) {
    // An L: a long bar along +x with a foot along +y at its start.
    const std::vector<Vector2> ell = {{0, 0}, {60, 0}, {60, 10}, {10, 10}, {10, 30}, {0, 30}};
    const std::vector<AffineCase> cases = {
        {"turned a quarter", Affine2D::TRS({640, 360}, 90, {3, 3})},
        {"mirrored x", Affine2D::TRS({640, 360}, 0, {-3, 3})},
        {"mirrored y", Affine2D::TRS({640, 360}, 0, {3, -3})},
        {"squashed and turned", Affine2D::TRS({640, 360}, -35, {5, 2})},
    };
    for (const AffineCase& c : cases) {
        SCOPED_TRACE(c.name);
        mesh_.Clear();
        Tessellator::FillPolygon(mesh_, c.xf, ell, kWhite);
        CapturedFrame frame = Render(mesh_);
        auto at = [&](Vector2 local) {
            Vector2 p = c.xf.Apply(local);
            return frame.At(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))).r;
        };
        EXPECT_EQ(at({50, 5}), 1.0f);  // end of the bar
        EXPECT_EQ(at({5, 25}), 1.0f);  // end of the foot
        EXPECT_EQ(at({40, 22}), 0.0f); // inside the L's corner
        // With "mirrored x" this lands at (670, 375), which an unmirrored L would cover.
        EXPECT_EQ(at({-10, 5}), 0.0f); // the mirror image of the bar end
    }
}

TEST_F(OffscreenTest, VerticalGradientRunsFromTopToBottomOnScreen) {
    // Flipped vertically: the colour named "top" must still be at the top of the screen.
    Tessellator::FillRectGradient(mesh_, Affine2D::TRS({640, 360}, 0, {1, -1}), {-200, -100, 400, 200}, {1, 0, 0, 1},
                                  {0, 0, 1, 1});
    CapturedFrame frame = Render(mesh_);
    // The rectangle spans rows 260 to 460, so the outer samples sit about 5 px inside its ends,
    // where the blend is roughly 97% one colour.
    Color top = frame.At(640, 265), middle = frame.At(640, 360), bottom = frame.At(640, 455);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_LT(top.b, 0.1f);
    EXPECT_GT(bottom.b, 0.9f);
    EXPECT_LT(bottom.r, 0.1f);
    EXPECT_NEAR(middle.r, 0.5f, 0.05f);
}

TEST_F(OffscreenTest, FeatherFollowsThePixelDensity) {
    // At density 2 one logical pixel is two output pixels; the feather must stay one output pixel,
    // which is half a logical pixel: the mesh's transparent ring sits 0.25 logical px outside the edge.
    Tessellator::SetPixelDensity(2.0f);
    Tessellator::FillRect(mesh_, Affine2D::Identity(), {100, 100, 50, 50}, kWhite);
    // The density is static state shared by all tessellation, so it is restored as soon as the
    // mesh is built, before any check.
    Tessellator::SetPixelDensity(1.0f);
    float maxX = 0;
    for (const Vertex2D& v : mesh_.vertices) maxX = std::max(maxX, v.x);
    // The right edge is at 150; a feather still sized for density 1 would reach 150.5.
    EXPECT_NEAR(maxX, 150.25f, 1e-3f);
}

} // namespace
} // namespace vf::test
