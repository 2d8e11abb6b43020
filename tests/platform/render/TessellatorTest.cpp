// Mesh-level checks of the tessellator: exact feather geometry in pixel space, triangulation of
// concave outlines, degenerate input, and no allocation once the buffers have grown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/render/Affine2D.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/Tessellator.h"
#include "support/AllocationCount.h"

namespace vf {
namespace {

// NaN fails each ordered comparison, so a guard written as "radius <= 0" lets it through. The
// degenerate cases below feed it in to exercise exactly that.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Fill colour for the geometry checks. In the hairline test the vertex alpha reads directly as
// coverage, because the colour itself takes nothing away.
constexpr Color kWhite = Color::White();

class TessellatorTest : public ::testing::Test {
protected:
    // The density is static state shared by the whole process, so a value set elsewhere would
    // carry over into these tests. The expectations treat one unit after the affine as one pixel,
    // which holds at density 1.
    void SetUp() override { Tessellator::SetPixelDensity(1.0f); }
    Mesh2D mesh_;
};

// Tells the outer feather vertices from the solid core by an exact zero. That works because the
// feather fades to fully transparent; it would misjudge a shape drawn in a transparent colour.
bool IsFringe(const Vertex2D& v) { return v.color.a == 0; }

// Checks that the mesh is a plain triangle list with indices in range and finite positions; an
// empty mesh passes. A failed ASSERT leaves only this helper, so the calling test carries on after
// it.
void ExpectValidIndices(const Mesh2D& mesh) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (int i : mesh.indices) {
        ASSERT_GE(i, 0);
        ASSERT_LT(i, static_cast<int>(mesh.vertices.size()));
    }
    for (const Vertex2D& v : mesh.vertices) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

// One affine under test. The name goes into SCOPED_TRACE so that a failure inside a loop says
// which placement caused it.
struct Placement {
    const char* name;
    Affine2D xf;
};

// Affines chosen to separate local units from pixels: scales far from 1, uneven scales, and one
// with a negative determinant (-1 * 2) that reverses the winding. In the sheared one the uneven
// scale follows the rotation, so right angles do not survive.
std::vector<Placement> Placements() {
    return {
        {"tiny units", Affine2D::Translation({640, 360}) * Affine2D::Scale(0.01f)},
        {"huge units", Affine2D::Translation({640, 360}) * Affine2D::Scale(300.0f)},
        {"rotated", Affine2D::TRS({640, 360}, 33, {1, 1})},
        {"squashed", Affine2D::TRS({640, 360}, 0, {4, 0.3f})},
        {"mirrored", Affine2D::TRS({640, 360}, 20, {-1, 2})},
        {"sheared", Affine2D::Translation({640, 360}) * Affine2D::Scale({2, 0.8f}) * Affine2D::Rotation(30)},
    };
}

// Local rectangle sized so each placement gives a few hundred pixels.
Rect LocalRect(const Placement& p) {
    // Dividing by the mean scale cancels it out. For "tiny units" 200 / 0.01 gives 20000, so the
    // rectangle is 32000 x 20000 local units and 320 x 200 pixels on screen.
    float s = 200.0f / p.xf.MeanScale();
    // Centred on the local origin, which the ellipse test relies on when it draws around {} with
    // half of this size as radii.
    return {-0.8f * s, -0.5f * s, 1.6f * s, 1.0f * s};
}

// Rebuilds the transformed outline independently of the tessellator and measures each vertex
// against it in pixels. Fringe vertices must sit half a pixel outside and core vertices half a
// pixel inside, which together make a one pixel feather.
TEST_F(TessellatorTest, FillFeatherIsOnePixelAcrossTheEdgeWhateverThePlacement) {
    for (const Placement& p : Placements()) {
        SCOPED_TRACE(p.name);
        Rect r = LocalRect(p);
        Vector2 c[4] = {p.xf.Apply({r.x, r.y}), p.xf.Apply({r.Right(), r.y}), p.xf.Apply({r.Right(), r.Bottom()}),
                        p.xf.Apply({r.x, r.Bottom()})};
        // An affine turns the rectangle into a parallelogram, whose diagonals still cross at the
        // middle, so the midpoint of one diagonal is enough.
        Vector2 centre = (c[0] + c[2]) * 0.5f;
        // Signed distance to the outline, negative inside. For a convex shape it is the largest of
        // the distances to the four edge lines, and a feather corner offset by 0.5 from both of
        // its edges gives 0.5 as well.
        auto distance = [&](Vector2 q) {
            float d = -INFINITY;
            for (int i = 0; i < 4; ++i) {
                Vector2 n = Vector2{c[(i + 1) % 4].y - c[i].y, c[i].x - c[(i + 1) % 4].x}.Normalized();
                // Mirroring reverses the winding, so the side a normal points to cannot be
                // assumed. Testing it against the centre makes it point outwards in both cases.
                if (Vector2::Dot(n, centre - c[i]) > 0) n = -n;
                d = std::max(d, Vector2::Dot(n, q - c[i]));
            }
            return d;
        };
        mesh_.Clear();
        Tessellator::FillRect(mesh_, p.xf, r, kWhite);
        ExpectValidIndices(mesh_);
        int fringe = 0;
        for (const Vertex2D& v : mesh_.vertices) {
            Vector2 q{v.x, v.y};
            if (IsFringe(v)) {
                ++fringe;
                EXPECT_NEAR(distance(q), 0.5f, 0.01f);
            } else if (Vector2::Distance(q, centre) > 1.0f) {
                // The core's edge lies half a pixel inside the outline. Vertices within a pixel of
                // the centre are left out of this check because such a hub lies on no edge.
                EXPECT_NEAR(distance(q), -0.5f, 0.01f);
            }
        }
        // One transparent vertex per corner. The loop above would also pass with no fringe at all,
        // so the count has to be checked separately.
        EXPECT_EQ(fringe, 4);
    }
}

// Measures the feather in pixels although the ellipse is defined in local units: each vertex is
// mapped back, put into the ellipse equation, and the result is divided by its gradient in pixel
// space.
TEST_F(TessellatorTest, EllipseFeatherFollowsTheTransformedCurve) {
    for (const Placement& p : Placements()) {
        SCOPED_TRACE(p.name);
        Rect r = LocalRect(p);
        Vector2 radii = r.Size() * 0.5f;
        auto inverse = p.xf.Inverse();
        // The lambda dereferences the inverse, so the test must stop here if the affine has none.
        ASSERT_TRUE(inverse);
        // First-order distance to the ellipse, measured in pixels.
        auto distance = [&](Vector2 q) {
            Vector2 l = inverse->Apply(q);
            // Zero on the curve, negative inside and positive outside, but without a unit of
            // length. With radii of 100 and a point at 100.5 on the axis it is about 0.01.
            float f = l.x * l.x / (radii.x * radii.x) + l.y * l.y / (radii.y * radii.y) - 1.0f;
            Vector2 g{2 * l.x / (radii.x * radii.x), 2 * l.y / (radii.y * radii.y)};
            // The chain rule turns the local gradient into a gradient per pixel by applying the
            // transpose of the inverse's linear part. Using the local gradient as it is would
            // measure in local units and fail under each scaled placement.
            Vector2 gp{inverse->a * g.x + inverse->b * g.y, inverse->c * g.x + inverse->d * g.y};
            // Value over slope gives the distance to first order. In the example above, 0.010025 /
            // 0.0201 is about 0.499 for a true distance of 0.5.
            return f / gp.Magnitude();
        };
        mesh_.Clear();
        Tessellator::FillEllipse(mesh_, p.xf, {}, radii, kWhite);
        ExpectValidIndices(mesh_);
        int fringe = 0;
        for (const Vertex2D& v : mesh_.vertices) {
            if (!IsFringe(v)) continue;
            ++fringe;
            // Much looser than the 0.01 used for the rectangle, since the distance here is itself
            // only an estimate.
            EXPECT_NEAR(distance({v.x, v.y}), 0.5f, 0.2f);
        }
        EXPECT_GT(fringe, 24) << "too few segments for a curve this size";
    }
}

TEST_F(TessellatorTest, CurveSegmentsGrowWithThePixelRadius) {
    // Draws a unit circle and lets the affine supply the size, so the segment count can grow only
    // if the tessellator looks at pixels and not at the local radius, which stays 1.
    auto fringeCount = [&](float pixelRadius) {
        mesh_.Clear();
        Tessellator::FillCircle(mesh_, Affine2D::Scale(pixelRadius), {}, 1.0f, kWhite);
        int n = 0;
        for (const Vertex2D& v : mesh_.vertices) n += IsFringe(v);
        return n;
    };
    int small = fringeCount(2), medium = fringeCount(40), large = fringeCount(400);
    EXPECT_GE(small, 6);
    EXPECT_LT(small, medium);
    EXPECT_LT(medium, large);
    // The upper limit matters as much as the growth: it keeps one large circle from swelling the
    // mesh without bound.
    EXPECT_LE(large, 1024);
}

TEST_F(TessellatorTest, StrokeWidthScalesWithTheMeanScaleAndKeepsAOnePixelFeather) {
    // Squashed 4 x 1: mean scale 2, so a 10 unit line is 20 pixels wide in both directions.
    const std::vector<Vector2> line = {{0, 0}, {100, 0}};
    // Equal widths at both ends give a line without taper, and butt caps keep round ends from
    // adding vertices at other heights. Both are needed for the fixed offsets checked below.
    Tessellator::StrokePolyline(mesh_, Affine2D::TRS({100, 300}, 0, {4, 1}), line, false, 10, 10, kWhite,
                                {LineJoin::Round, LineCap::Butt});
    ExpectValidIndices(mesh_);
    float widest = 0;
    for (const Vertex2D& v : mesh_.vertices) {
        // Local y = 0 lands on pixel row 300, so this is the distance from the line's centre. Half
        // of 20 pixels is 10, which puts the core at 9.5 and the feather's outer side at 10.5.
        float off = std::fabs(v.y - 300);
        widest = std::max(widest, off);
        // Transparent vertices also close the butt ends, at the core's width.
        if (!IsFringe(v))
            EXPECT_NEAR(off, 9.5f, 1e-3f);
        else
            EXPECT_TRUE(std::fabs(off - 10.5f) < 1e-3f || std::fabs(off - 9.5f) < 1e-3f) << off;
    }
    // The loop accepts transparent vertices at 9.5 too, so only this check proves that some of
    // them reach the outer side.
    EXPECT_NEAR(widest, 10.5f, 1e-3f);
}

// A core inset by half a pixel would have a negative width here (0.125 - 0.5). The line is drawn
// one pixel wide instead, with its alpha scaled by the width it should have had, 0.25 / 1.
TEST_F(TessellatorTest, HairlinesStayOnePixelWideAndFadeInstead) {
    const std::vector<Vector2> line = {{0, 0}, {100, 0}};
    Tessellator::StrokePolyline(mesh_, Affine2D::Translation({100, 300}), line, false, 0.25f, 0.25f, kWhite,
                                {LineJoin::Round, LineCap::Butt});
    float maxAlpha = 0, maxOffset = 0;
    for (const Vertex2D& v : mesh_.vertices) {
        maxAlpha = std::max(maxAlpha, v.color.a);
        maxOffset = std::max(maxOffset, std::fabs(v.y - 300));
    }
    EXPECT_NEAR(maxAlpha, 0.25f, 1e-4f);
    // Half of the one pixel width plus half a pixel of feather, 0.5 + 0.5.
    EXPECT_NEAR(maxOffset, 1.0f, 1e-4f);
}

// Signed area, with the sign given by the winding; t is the position of the triangle's first
// index, so callers step it by 3. The corners (0,0), (1,0), (0,1) give +0.5, and swapping two of
// them gives -0.5.
float TriangleArea(const Mesh2D& m, size_t t) {
    const Vertex2D &a = m.vertices[static_cast<size_t>(m.indices[t])],
                   &b = m.vertices[static_cast<size_t>(m.indices[t + 1])],
                   &c = m.vertices[static_cast<size_t>(m.indices[t + 2])];
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Shoelace formula over the closed outline; the modulo joins the last point to the first. The
// absolute value makes the result the same for both windings.
float PolygonArea(const std::vector<Vector2>& p) {
    float s = 0;
    for (size_t i = 0; i < p.size(); ++i) s += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return 0.5f * std::fabs(s);
}

float Perimeter(const std::vector<Vector2>& p) {
    float s = 0;
    for (size_t i = 0; i < p.size(); ++i) s += Vector2::Distance(p[i], p[(i + 1) % p.size()]);
    return s;
}

// Alternates outer and inner corners, beginning with an outer one on the positive x axis. Star(7,
// ...) therefore has 14 corners, pi / 7 apart, and each inner one is concave.
std::vector<Vector2> Star(int points, float outer, float inner) {
    std::vector<Vector2> s;
    for (int i = 0; i < 2 * points; ++i) {
        float a = kPi * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 ? inner : outer;
        s.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return s;
}

// Teeth 10 wide with gaps of 10 between them, standing on a strip 10 high. Each tooth adds four
// points; tooth 0 adds (0,100), (10,100), (10,10), (20,10).
std::vector<Vector2> Comb(int teeth) {
    std::vector<Vector2> c = {{0, 0}};
    for (int i = 0; i < teeth; ++i) {
        float x = 20.0f * static_cast<float>(i);
        c.insert(c.end(), {{x, 100}, {x + 10, 100}, {x + 10, 10}, {x + 20, 10}});
    }
    // The last tooth has no gap to lead into, so its final point drops to the base line. Comb(8)
    // ends in (150,10), (160,0) and closes along y = 0.
    c.back() = {20.0f * static_cast<float>(teeth), 0};
    return c;
}

// Compares the summed area of the core triangles with the area the inset outline should have. A
// missing ear makes the sum too small, an overlapping one too large, and a folded one shows as a
// gap between signed and absolute sums.
TEST_F(TessellatorTest, EarClippingCoversConcaveOutlinesOnceInEitherWinding) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
    };
    std::vector<Case> cases = {
        {"notched square", {{0, 0}, {100, 0}, {100, 100}, {60, 100}, {50, 40}, {40, 100}, {0, 100}}},
        {"star", Star(7, 120, 35)},
        {"comb", Comb(8)},
        {"collinear runs", {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 50}, {0, 100}}},
    };
    for (const Case& c : cases) {
        for (bool reversed : {false, true}) {
            // The second affine has the determinant -2 * 1.5 = -3, so it reverses the winding.
            // Together with the reversed outlines this covers both orientations before and after
            // the transform.
            for (const Affine2D& xf : {Affine2D::Translation({400, 300}), Affine2D::TRS({400, 300}, 70, {-2, 1.5f})}) {
                SCOPED_TRACE(std::string(c.name) + (reversed ? " reversed" : "") +
                             (xf.IsMirrored() ? " mirrored" : ""));
                std::vector<Vector2> outline = c.outline;
                if (reversed) std::reverse(outline.begin(), outline.end());
                mesh_.Clear();
                Tessellator::FillPolygon(mesh_, xf, outline, kWhite);
                ExpectValidIndices(mesh_);
                // Triangles of the solid core: none of their corners is a transparent fringe vertex.
                float signedSum = 0, absSum = 0;
                for (size_t t = 0; t < mesh_.indices.size(); t += 3) {
                    bool core = true;
                    for (size_t k = 0; k < 3; ++k)
                        core &= !IsFringe(mesh_.vertices[static_cast<size_t>(mesh_.indices[t + k])]);
                    if (!core) continue;
                    float a = TriangleArea(mesh_, t);
                    // Triangles that share one winding add up to the same size in both sums. One
                    // that is turned over subtracts here and adds below, which drives the two
                    // apart.
                    signedSum += a;
                    absSum += std::fabs(a);
                }
                float scale = std::fabs(xf.Determinant());
                std::vector<Vector2> pixels;
                // The inset is half a pixel, so the perimeter must be measured after the
                // transform; under an uneven scale it cannot be derived from the local perimeter
                // by one factor.
                for (Vector2 p : outline) pixels.push_back(xf.Apply(p));
                // The core is the outline inset by half a pixel.
                float expected = PolygonArea(outline) * scale - 0.5f * Perimeter(pixels);
                EXPECT_NEAR(absSum, std::fabs(signedSum), 1e-3f * absSum) << "core triangles overlap or fold";
                // The notched square at scale 1 has area 9400 and perimeter 501.7, so 9149 is
                // expected. Area minus half the perimeter leaves out small corner terms, hence the
                // 2 percent margin.
                EXPECT_NEAR(absSum, expected, 0.02f * expected);
            }
        }
    }
}

TEST_F(TessellatorTest, DegenerateInputAddsNothing) {
    const std::vector<Vector2> two = {{0, 0}, {10, 10}};
    // Enough points to pass a count check, yet no area, so it must be caught in another way than
    // the two-point outline.
    const std::vector<Vector2> flat = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    const std::vector<Vector2> withNaN = {{0, 0}, {10, 0}, {kNaN, 10}};
    const std::vector<Vector2> samePoint = {{5, 5}, {5, 5}, {5, 5}};
    const Affine2D id = Affine2D::Identity();
    // Flattens everything onto a line. The determinant is 0, so no inverse exists and no pixel
    // offset can be carried back to local units.
    const Affine2D collapsed = Affine2D::Scale({1, 0});
    const Affine2D broken{kNaN, 0, 0, 1, 0, 0};
    struct Case {
        const char* name;
        // The lambdas capture the locals above by reference, so they must run inside this test, as
        // the loop below does.
        std::function<void(Mesh2D&)> draw;
    };
    const std::vector<Case> cases = {
        {"zero radius", [&](Mesh2D& m) { Tessellator::FillCircle(m, id, {}, 0, kWhite); }},
        {"negative radius", [&](Mesh2D& m) { Tessellator::FillCircle(m, id, {}, -3, kWhite); }},
        {"NaN radius", [&](Mesh2D& m) { Tessellator::FillCircle(m, id, {}, kNaN, kWhite); }},
        {"infinite radius", [&](Mesh2D& m) { Tessellator::FillCircle(m, id, {}, INFINITY, kWhite); }},
        {"NaN centre",
         [&](Mesh2D& m) {
             Tessellator::FillEllipse(m, id, {kNaN, 0}, {3, 3}, kWhite);
         }},
        {"flat ellipse",
         [&](Mesh2D& m) {
             Tessellator::FillEllipse(m, id, {}, {3, 0}, kWhite);
         }},
        {"collapsing affine", [&](Mesh2D& m) { Tessellator::FillCircle(m, collapsed, {}, 5, kWhite); }},
        {"NaN affine",
         [&](Mesh2D& m) {
             Tessellator::FillRect(m, broken, {0, 0, 5, 5}, kWhite);
         }},
        {"empty rect",
         [&](Mesh2D& m) {
             Tessellator::FillRoundedRect(m, id, {0, 0, 0, 5}, 1, kWhite);
         }},
        {"NaN corner",
         [&](Mesh2D& m) {
             // A bad corner radius drops the whole shape; it does not fall back to square corners.
             Tessellator::FillRoundedRect(m, id, {0, 0, 5, 5}, kNaN, kWhite);
         }},
        {"two-point polygon", [&](Mesh2D& m) { Tessellator::FillPolygon(m, id, two, kWhite); }},
        {"flat polygon", [&](Mesh2D& m) { Tessellator::FillPolygon(m, id, flat, kWhite); }},
        {"NaN polygon", [&](Mesh2D& m) { Tessellator::FillPolygon(m, id, withNaN, kWhite); }},
        {"one-point line",
         [&](Mesh2D& m) { Tessellator::StrokePolyline(m, id, std::span(two).first(1), false, 2, 2, kWhite); }},
        {"line on one spot", [&](Mesh2D& m) { Tessellator::StrokePolyline(m, id, samePoint, true, 2, 2, kWhite); }},
        {"zero width", [&](Mesh2D& m) { Tessellator::StrokePolyline(m, id, two, false, 0, 0, kWhite); }},
        {"NaN width", [&](Mesh2D& m) { Tessellator::StrokePolyline(m, id, two, false, kNaN, 2, kWhite); }},
        {"NaN line", [&](Mesh2D& m) { Tessellator::StrokePolyline(m, id, withNaN, false, 2, 2, kWhite); }},
        {"zero ring", [&](Mesh2D& m) { Tessellator::StrokeCircle(m, id, {}, 5, 0, kWhite); }},
        {"empty arc", [&](Mesh2D& m) { Tessellator::StrokeArc(m, id, {}, 5, 30, 30, 2, kWhite); }},
        {"zero capsule",
         [&](Mesh2D& m) {
             Tessellator::FillCapsule(m, id, {}, {5, 0}, 0, kWhite);
         }},
        {"invisible colour", [&](Mesh2D& m) { Tessellator::FillCircle(m, id, {}, 5, Color::Clear()); }},
    };
    for (const Case& c : cases) {
        mesh_.Clear();
        c.draw(mesh_);
        // Indices decide what is drawn, so these must be absent. The check after it still makes
        // sure that any vertex left behind is finite.
        EXPECT_TRUE(mesh_.indices.empty()) << c.name;
        ExpectValidIndices(mesh_);
    }
}

TEST_F(TessellatorTest, SelfCrossingOutlineStillGivesAValidMesh) {
    // Not a simple polygon; whatever comes out must be drawable and the call must return.
    const std::vector<Vector2> bowTie = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    // This outline does not cross itself, but the point at y = 0.0001 almost touches the bottom
    // edge. The gap is far thinner than the feather, so insetting by half a pixel makes the sides
    // overlap.
    const std::vector<Vector2> spike = {{0, 0}, {100, 0}, {100, 100}, {50, 1e-4f}, {0, 100}};
    Tessellator::FillPolygon(mesh_, Affine2D::Identity(), bowTie, kWhite);
    // Appended to the bow tie without a Clear, so the indices of the second shape must start from
    // the vertices already there.
    Tessellator::FillPolygon(mesh_, Affine2D::Identity(), spike, kWhite);
    ExpectValidIndices(mesh_);
}

TEST_F(TessellatorTest, EveryShapeAppendsAValidFeatheredMesh) {
    const std::vector<Vector2> zig = {{0, 0}, {40, 30}, {80, 0}, {120, 30}};
    const std::vector<Vector2> tri = {{0, 0}, {50, 0}, {25, 40}};
    // The negative y scale mirrors the shapes, so feathers that trusted the local winding would
    // turn inwards.
    const Affine2D xf = Affine2D::TRS({300, 300}, 15, {1.5f, -0.8f});
    const std::vector<std::pair<const char*, std::function<void(Mesh2D&)>>> shapes = {
        {"rect",
         [&](Mesh2D& m) {
             Tessellator::FillRect(m, xf, {0, 0, 40, 20}, kWhite);
         }},
        {"rounded rect",
         [&](Mesh2D& m) {
             // The radius of 30 is more than half of the 20 unit side, so it cannot be used as
             // given and must still lead to a valid mesh.
             Tessellator::FillRoundedRect(m, xf, {0, 0, 40, 20}, 30, kWhite);
         }},
        {"rounded outline",
         [&](Mesh2D& m) {
             Tessellator::StrokeRoundedRect(m, xf, {0, 0, 40, 20}, 5, 3, kWhite);
         }},
        {"circle", [&](Mesh2D& m) { Tessellator::FillCircle(m, xf, {}, 20, kWhite); }},
        {"ring", [&](Mesh2D& m) { Tessellator::StrokeCircle(m, xf, {}, 20, 4, kWhite); }},
        {"ellipse outline",
         [&](Mesh2D& m) {
             Tessellator::StrokeEllipse(m, xf, {}, {20, 8}, 2, kWhite);
         }},
        {"arc", [&](Mesh2D& m) { Tessellator::StrokeArc(m, xf, {}, 20, -30, 200, 3, kWhite, LineCap::Butt); }},
        {"capsule",
         [&](Mesh2D& m) {
             Tessellator::FillCapsule(m, xf, {}, {30, 10}, 6, kWhite);
         }},
        {"capsule outline",
         [&](Mesh2D& m) {
             Tessellator::StrokeCapsule(m, xf, {}, {30, 10}, 6, 2, kWhite);
         }},
        {"polygon", [&](Mesh2D& m) { Tessellator::FillPolygon(m, xf, tri, kWhite); }},
        {"gradient polygon", [&](Mesh2D& m) { Tessellator::FillPolygonGradient(m, xf, tri, kWhite, Color::Black()); }},
        {"open line", [&](Mesh2D& m) { Tessellator::StrokePolyline(m, xf, zig, false, 1, 9, kWhite); }},
        {"closed miter line",
         [&](Mesh2D& m) {
             Tessellator::StrokePolyline(m, xf, zig, true, 4, 4, kWhite, {LineJoin::Miter, LineCap::Butt});
         }},
    };
    for (const auto& [name, draw] : shapes) {
        SCOPED_TRACE(name);
        mesh_.Clear();
        mesh_.vertices.push_back({}); // appending must not disturb what is already there
        // One placeholder triangle keeps the index count a multiple of 3. A shape that forgot to
        // add the existing vertex count to its indices would refer to vertex 0 here.
        mesh_.indices.insert(mesh_.indices.end(), {0, 0, 0});
        draw(mesh_);
        ExpectValidIndices(mesh_);
        EXPECT_GT(mesh_.indices.size(), 3u);
        EXPECT_EQ(mesh_.indices[0], 0);
        // Starts after the placeholder vertex, which must not count as feather whatever its
        // default colour is.
        bool feathered = std::any_of(mesh_.vertices.begin() + 1, mesh_.vertices.end(), IsFringe);
        EXPECT_TRUE(feathered);
    }
}

// Draws the same frame three times and counts allocations in the last two. It passes only if both
// the mesh and the tessellator's working storage keep their capacity between frames.
TEST_F(TessellatorTest, SteadyStateFramesDoNotAllocate) {
    const std::vector<Vector2> star = Star(6, 60, 25);
    std::vector<Vector2> wave;
    for (int i = 0; i < 60; ++i)
        wave.push_back({10.0f * static_cast<float>(i), 20.0f * std::sin(0.3f * static_cast<float>(i))});
    auto frame = [&] {
        mesh_.Clear();
        const Affine2D xf = Affine2D::TRS({400, 300}, 25, {1.2f, 0.9f});
        Tessellator::FillCircle(mesh_, xf, {}, 80, kWhite);
        Tessellator::FillPolygon(mesh_, xf, star, kWhite);
        Tessellator::StrokePolyline(mesh_, xf, wave, false, 2, 12, kWhite);
        Tessellator::FillRoundedRect(mesh_, xf, {0, 0, 200, 80}, 16, kWhite);
        Tessellator::StrokeCircle(mesh_, xf, {}, 90, 3, kWhite);
        Tessellator::StrokeArc(mesh_, xf, {}, 50, 0, 180, 4, kWhite);
        Tessellator::FillCapsule(mesh_, xf, {}, {100, 40}, 12, kWhite);
    };
    // This first frame may allocate while the buffers grow to their full size, so the count is
    // read after it.
    frame();
    const uint64_t before = test::AllocationCount();
    frame();
    frame();
    EXPECT_EQ(test::AllocationCount() - before, 0u);
}

} // namespace
} // namespace vf
