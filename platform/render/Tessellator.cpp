/*
 * Turns shapes into coloured triangles appended to a Mesh2D, with edges that fade to transparent
 * over about one output pixel. Fills build an outline, map it to output pixels and pass it to
 * FillOutline; strokes map their line the same way and let StrokeBuilder lay cross-sections along
 * it, which Emit stitches together. FillRadialGradient writes its rings straight to the mesh
 * instead. Emitter scales finished vertices back to logical pixels. The pixel density is shared by
 * all threads and is baked into the vertices, so it has to be set before shapes are built, while
 * working buffers belong to each thread. Input that is rejected leaves the mesh as it was.
 */
#include "platform/render/Tessellator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace vf::Tessellator {
namespace {

// All work below happens in output pixels: the feather is one pixel there, whatever the affine.
constexpr float kHalfFeather = 0.5f;
// In output pixels, so the same circle gets more chords when it is scaled up.
constexpr float kCurveTolerance = 0.2f; // how far a chord may stray from the true curve
// In multiples of the half feather: a corner moves at most 4 * 0.5 = 2 pixels.
constexpr float kFillMiterLimit = 4.0f; // keeps the feather of needle-sharp corners short
// A distance in output pixels. Points closer than this count as one, because an edge between them
// has no dependable direction.
constexpr float kSamePoint = 1e-3f;
constexpr int kMinCircleSegments = 8;
constexpr int kMaxArcSegments = 1024;

// Relaxed access is enough because the number stands alone and no other data is published with it.
std::atomic<float> g_density{1.0f};

// One cross-section of a stroke: the two edges at centre + offset * halfWidth, each with a feather.
struct Section {
    Vector2 p;
    // Multiples of halfWidth, not always unit vectors: a miter is longer than 1 and the centre of
    // a corner is zero. left is the Perp side of the direction of travel, so for a line heading
    // right it is (0, 1), down the screen.
    Vector2 left, right;
    float halfWidth;
    Color color;
};

// Buffers kept between calls so their capacity is reused. Their contents last only until the next
// shape on the same thread. shape and points are separate because strokes read one while writing
// the other.
struct Scratch {
    std::vector<Vector2> shape;  // generated outlines in shape units, before the affine
    std::vector<Vector2> points; // the outline or line being tessellated, in output pixels
    std::vector<Vector2> offsets;
    std::vector<float> widths;
    std::vector<int> ring;
    std::vector<int> triangles;
    std::vector<Section> sections;
};

Scratch& GetScratch() {
    thread_local Scratch scratch;
    return scratch;
}

struct Emitter {
    Mesh2D& mesh;
    // One over the density: at density 2 an output position of 300 is stored as 150.
    float toLogical;

    // The returned index counts from the start of the whole mesh, which may already hold other
    // shapes.
    int Add(Vector2 p, Color c) {
        mesh.vertices.push_back({p.x * toLogical, p.y * toLogical, c});
        return static_cast<int>(mesh.vertices.size()) - 1;
    }
    // Zero-area triangles draw nothing; leaving them out saves the renderer the work.
    void Triangle(int a, int b, int c) {
        const Vertex2D &va = mesh.vertices[static_cast<size_t>(a)], &vb = mesh.vertices[static_cast<size_t>(b)],
                       &vc = mesh.vertices[static_cast<size_t>(c)];
        // Twice the signed area, in logical pixels. The negated comparison below also drops a
        // triangle whose area is NaN.
        float area2 = (vb.x - va.x) * (vc.y - va.y) - (vb.y - va.y) * (vc.x - va.x);
        if (!(std::fabs(area2) > 1e-9f)) return;
        mesh.indices.push_back(a);
        mesh.indices.push_back(b);
        mesh.indices.push_back(c);
    }
    // Corners must go round the quad in order, as it is split along a-c. Each half is tested
    // separately, so a quad with two corners in one place still yields its one real triangle.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

// Solid colour, or a vertical gradient over the outline's extent on screen.
struct Paint {
    Color top, bottom;
    // Filled in by FillOutline in output pixels. An invSpan of 0 marks a solid colour, and At then
    // returns top.
    float y0 = 0, invSpan = 0;

    Color At(float y) const {
        if (invSpan == 0) return top;
        return Color::Lerp(top, bottom, Mathf::Clamp01((y - y0) * invSpan));
    }
    bool Invisible() const { return !(top.a > 0) && !(bottom.a > 0); }
};

// Positive when b is turned from a towards +y, which is clockwise on screen because y grows
// downwards.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }
Vector2 Rotate(Vector2 v, float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}
bool Near(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < kSamePoint * kSamePoint; }
bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool Positive(float v) { return v > 0 && std::isfinite(v); }

float Density() { return g_density.load(std::memory_order_relaxed); }
// The density is applied after the caller's affine, so the result takes shape units directly to
// output pixels.
Affine2D ToOutput(const Affine2D& xf) { return Affine2D::Scale(Density()) * xf; }
Emitter MakeEmitter(Mesh2D& mesh) { return {mesh, 1.0f / Density()}; }

// Chords needed so an arc of this radius (output pixels) stays within the curve tolerance.
int ArcSegments(float radiusPx, float sweepRadians) {
    // A chord spanning an angle s strays radius * (1 - cos(s / 2)) from its arc; solving for the
    // tolerance gives the step. At radius 10 that is 2 * acos(0.98), about 0.4 radians, so a
    // quarter turn takes 4 chords and a full circle 16. A quarter turn is the largest step, which
    // also covers radii no bigger than the tolerance.
    float step = kPi * 0.5f;
    if (radiusPx > kCurveTolerance) step = std::min(step, 2.0f * std::acos(1.0f - kCurveTolerance / radiusPx));
    step = std::max(step, 1e-3f);
    float n = std::ceil(std::fabs(sweepRadians) / step);
    // The cap is applied while n is still a float, so a huge count cannot overflow the conversion
    // to int.
    return std::clamp(static_cast<int>(std::min(n, static_cast<float>(kMaxArcSegments))), 1, kMaxArcSegments);
}

// Without the minimum a tiny circle would get 4 chords and look like a diamond.
int CircleSegments(float radiusPx) { return std::max(kMinCircleSegments, ArcSegments(radiusPx, 2.0f * kPi)); }

// Drops repeated points (including a last point equal to the first); false if any point is not finite.
bool CleanClosed(std::vector<Vector2>& pts) {
    // Compacts in place: out never passes i, so no point is overwritten before it is read. Each
    // point is compared with the last one kept, so a run of tiny steps still leaves a point once
    // it has moved far enough. After a false return the vector is only partly compacted and must
    // not be used.
    size_t out = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (!Finite(pts[i])) return false;
        if (out > 0 && Near(pts[i], pts[out - 1])) continue;
        pts[out++] = pts[i];
    }
    while (out > 1 && Near(pts[out - 1], pts[0])) --out;
    pts.resize(out);
    return true;
}

// Relative to the first point, so far-off screen positions do not swamp small shapes in rounding.
float SignedArea(const std::vector<Vector2>& pts) {
    // Sums a fan of triangles from the first point. The corners (0,0), (1,0), (1,1), (0,1) give
    // 0.5 * (1 + 1) = 1, positive for clockwise on screen; the reverse order gives -1.
    float sum = 0;
    for (size_t i = 1; i + 1 < pts.size(); ++i) sum += Cross(pts[i] - pts[0], pts[i + 1] - pts[0]);
    return 0.5f * sum;
}

// Offset of a corner whose edges have unit outward normals n0 and n1: moving the corner by t times
// it moves both edges outward by t. Capped so needle corners do not throw the feather far away.
Vector2 MiterOffset(Vector2 n0, Vector2 n1, float limit) {
    // The average of the normals points along the corner's bisector but is shorter than 1, and
    // dividing by its squared length makes up for that. For normals (1,0) and (0,1), mid is (0.5,
    // 0.5), d2 is 0.5 and the result is (1, 1), one unit along both.
    Vector2 mid = (n0 + n1) * 0.5f;
    float d2 = mid.SqrMagnitude();
    // Opposite normals, as at a hairpin, cancel out and leave no direction to move in.
    if (d2 < 1e-8f) return {};
    // The uncapped length is 1 / |mid|, so this tests for a length over the limit without taking a
    // root.
    if (d2 * limit * limit < 1.0f) return mid.Normalized() * limit;
    return mid / d2;
}

bool InTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c, float orientation) {
    // Slightly negative, so a point on an edge counts as inside and blocks the ear.
    constexpr float eps = -1e-6f;
    return orientation * Cross(b - a, q - a) >= eps && orientation * Cross(c - b, q - b) >= eps &&
           orientation * Cross(a - c, q - c) >= eps;
}

// Ear clipping of a simple polygon; triangle corners go to scratch.triangles as indices into pts.
void EarClip(const std::vector<Vector2>& pts, float orientation, Scratch& scratch) {
    // ring holds the corners not yet cut off, in outline order. Cutting an ear records its
    // triangle and removes its middle corner, so a square gives one ear, (3, 0, 1), and then the
    // remaining (1, 2, 3).
    auto& ring = scratch.ring;
    auto& tris = scratch.triangles;
    ring.clear();
    tris.clear();
    for (int i = 0; i < static_cast<int>(pts.size()); ++i) ring.push_back(i);

    // Positive at a corner that bulges outwards, whichever way round the outline runs.
    auto turn = [&](int i0, int i1, int i2) { return orientation * Cross(pts[i1] - pts[i0], pts[i2] - pts[i1]); };
    auto isEar = [&](int i0, int i1, int i2) {
        if (turn(i0, i1, i2) <= 1e-6f) return false;
        const Vector2 a = pts[i0], b = pts[i1], c = pts[i2];
        for (int j : ring) {
            if (j == i0 || j == i1 || j == i2) continue;
            const Vector2 q = pts[j];
            // Where an outline touches itself, two indices share one position. Such a twin of a
            // corner must not block the ear, or no ear might be found there.
            if (Near(q, a) || Near(q, b) || Near(q, c)) continue;
            if (InTriangle(q, a, b, c, orientation)) return false;
        }
        return true;
    };

    // k keeps its place between cuts: after an erase the following corner has moved into slot k,
    // and the modulo below wraps it at the end of the ring.
    size_t k = 0;
    while (ring.size() > 3) {
        size_t m = ring.size();
        bool clipped = false;
        // One full round at most; if no corner qualifies, the fallback below shortens the ring
        // instead.
        for (size_t tries = 0; tries < m; ++tries) {
            k %= m;
            int i0 = ring[(k + m - 1) % m], i1 = ring[k], i2 = ring[(k + 1) % m];
            if (isEar(i0, i1, i2)) {
                tris.insert(tris.end(), {i0, i1, i2});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
                clipped = true;
                break;
            }
            ++k;
        }
        if (clipped) continue;
        // No ear: the outline crosses itself or rounding flattened the corners. Dropping the flattest
        // corner always ends the loop and loses the least area.
        size_t flattest = 0;
        float best = INFINITY;
        for (size_t i = 0; i < m; ++i) {
            float t = std::fabs(turn(ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]));
            if (t < best) {
                best = t;
                flattest = i;
            }
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(flattest));
    }
    // A triangle as input comes straight here. A remainder that is flat or turned the wrong way
    // adds nothing.
    if (ring.size() == 3 && turn(ring[0], ring[1], ring[2]) > 0) tris.insert(tris.end(), {ring[0], ring[1], ring[2]});
}

// Fills the closed outline in scratch.points (output pixels) with a one-pixel feather around it.
void FillOutline(Mesh2D& mesh, Scratch& scratch, Paint paint, bool convex) {
    // Expects an outline that is already mapped, in either winding. convex is the caller's promise
    // and selects the cheap fan; a concave outline must pass false.
    auto& pts = scratch.points;
    if (paint.Invisible() || !CleanClosed(pts) || pts.size() < 3) return;
    float area = SignedArea(pts);
    if (!(std::fabs(area) > 1e-4f)) return;
    // Flips the edge normals below so that they point outwards for both windings.
    float orientation = area > 0 ? 1.0f : -1.0f;
    const size_t n = pts.size();

    // The gradient runs over the cleaned outline's height on screen, so a rotated shape still
    // fades straight down. Equal colours skip this and stay solid.
    if (paint.top != paint.bottom) {
        auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
        paint.y0 = lo->y;
        paint.invSpan = hi->y > lo->y ? 1.0f / (hi->y - lo->y) : 0.0f;
    }

    auto& offsets = scratch.offsets;
    offsets.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        Vector2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
        Vector2 n0 = Vector2{e0.y, -e0.x} * orientation, n1 = Vector2{e1.y, -e1.x} * orientation;
        // Half a pixel each way centres the fade on the true edge: an edge at x = 10 is opaque up
        // to 9.5 and fully transparent at 10.5.
        offsets[i] = MiterOffset(n0, n1, kFillMiterLimit) * kHalfFeather;
    }

    Emitter out = MakeEmitter(mesh);
    // Each outline point adds two vertices, the inner opaque one and then the outer clear one.
    // With base 8, point 3 owns 14 and 15. EarClip and the feather band both rely on this layout.
    const int base = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Color c = paint.At(pts[i].y);
        out.Add(pts[i] - offsets[i], c);
        // Keeps the colour and drops only alpha, so the edge fades without shifting towards
        // another hue.
        out.Add(pts[i] + offsets[i], c.WithAlpha(0));
    }
    auto core = [base](size_t i) { return base + 2 * static_cast<int>(i); };
    if (convex) {
        // A fan around the centroid: no long slivers from one rim point across the whole shape.
        Vector2 centroid;
        // The mean of the points lies inside a convex outline, so each fan triangle stays within
        // the shape.
        for (Vector2 p : pts) centroid += p;
        centroid = centroid / static_cast<float>(n);
        int middle = out.Add(centroid, paint.At(centroid.y));
        for (size_t i = 0; i < n; ++i) out.Triangle(middle, core(i), core((i + 1) % n));
    } else {
        // Ears are found on the true outline, then drawn with the inset vertices of the same
        // points.
        EarClip(pts, orientation, scratch);
        const auto& tris = scratch.triangles;
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            out.Triangle(core(static_cast<size_t>(tris[t])), core(static_cast<size_t>(tris[t + 1])),
                         core(static_cast<size_t>(tris[t + 2])));
    }
    // One band per edge joins the opaque vertices to the clear ones; neighbouring bands share
    // their vertices, so corners have no gaps.
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        out.Quad(core(i), core(i) + 1, core(j) + 1, core(j));
    }
}

// Appends points of an ellipse arc, mapped by the affine.
void AppendEllipseArc(std::vector<Vector2>& dst, const Affine2D& toOutput, Vector2 center, Vector2 radii,
                      float startRadians, float sweepRadians, int segments, bool includeEnd) {
    // A full ellipse leaves out the end because it would repeat the start. An open arc includes
    // it, so 4 segments give 5 points. Points are added after whatever dst already holds.
    int count = includeEnd ? segments + 1 : segments;
    for (int i = 0; i < count; ++i) {
        float t = startRadians + sweepRadians * static_cast<float>(i) / static_cast<float>(segments);
        dst.push_back(toOutput.Apply({center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t)}));
    }
}

void FillEllipseImpl(Mesh2D& mesh, const Affine2D& xf, Vector2 center, Vector2 radii, Paint paint) {
    if (!Positive(radii.x) || !Positive(radii.y) || !Finite(center)) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    Scratch& scratch = GetScratch();
    scratch.points.clear();
    // The larger radius and the strongest stretch are used, so the tolerance holds where the curve
    // is biggest on screen.
    int segments = CircleSegments(std::max(radii.x, radii.y) * toOutput.MaxScale());
    AppendEllipseArc(scratch.points, toOutput, center, radii, 0, 2.0f * kPi, segments, false);
    FillOutline(mesh, scratch, paint, true);
}

// Rounded rectangle outline in shape units; a corner radius of 0 gives the four corners.
void RoundedRectOutline(std::vector<Vector2>& dst, const Rect& rect, float radius, float pixelScale) {
    dst.clear();
    // The limits need a positive size, which callers check with ValidRect first. A negative radius
    // becomes 0, and one that is too large becomes half the shorter side, giving fully rounded
    // ends.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(rect.width, rect.height));
    const Vector2 centers[4] = {{rect.Right() - radius, rect.Bottom() - radius},
                                {rect.x + radius, rect.Bottom() - radius},
                                {rect.x + radius, rect.y + radius},
                                {rect.Right() - radius, rect.y + radius}};
    // pixelScale affects only the number of chords; the points stay in shape units. Zero segments
    // still runs the inner loop once per corner, giving exactly 4 points.
    int segments = radius > 0 ? ArcSegments(radius * pixelScale, 0.5f * kPi) : 0;
    for (int corner = 0; corner < 4; ++corner) {
        // The corners go bottom right, bottom left, top left, top right, matching the quadrants
        // that cosine and sine pass through with y down. The straight sides come from joining one
        // corner's last point to the next one's first.
        float start = 0.5f * kPi * static_cast<float>(corner);
        for (int i = 0; i <= segments; ++i) {
            float t = start + (segments > 0 ? 0.5f * kPi * static_cast<float>(i) / static_cast<float>(segments) : 0);
            dst.push_back(centers[corner] + Vector2{std::cos(t), std::sin(t)} * radius);
        }
    }
}

// Positive and the finite tests also turn away NaN, so later clamping and scaling get usable
// numbers.
bool ValidRect(const Rect& r) {
    return Positive(r.width) && Positive(r.height) && std::isfinite(r.x) && std::isfinite(r.y);
}

void FillRoundedRectImpl(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, float radius, Paint paint) {
    if (!ValidRect(rect) || !std::isfinite(radius)) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    Scratch& scratch = GetScratch();
    RoundedRectOutline(scratch.shape, rect, radius, toOutput.MaxScale());
    scratch.points.clear();
    for (Vector2 p : scratch.shape) scratch.points.push_back(toOutput.Apply(p));
    FillOutline(mesh, scratch, paint, true);
}

void FillPolygonImpl(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> points, Paint paint) {
    if (points.size() < 3) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    Scratch& scratch = GetScratch();
    scratch.points.clear();
    for (Vector2 p : points) scratch.points.push_back(toOutput.Apply(p));
    // The outline may be concave, so it goes to ear clipping. Points that are not finite after
    // mapping are caught by CleanClosed.
    FillOutline(mesh, scratch, paint, false);
}

// ---- strokes ----

class StrokeBuilder {
public:
    // Borrows both arguments, and clears the shared sections, so only one builder can be in use
    // per thread. Sections must be added in order along the line, start cap, joins, end cap, and
    // then Emit is called.
    StrokeBuilder(Scratch& scratch, const StrokeStyle& style) : sections_(scratch.sections), style_(style) {
        sections_.clear();
    }

    // d is the unit direction of travel and h half the width, in output pixels.
    void Cap(Vector2 p, Vector2 d, float h, Color c, bool atStart) {
        Vector2 n = Perp(d);
        if (style_.cap == LineCap::Butt) {
            // The end edge gets its own feather, from half a pixel inside to half a pixel beyond it.
            Color clear = c.WithAlpha(0);
            // At x = 10 on a line heading right, a start cap is clear at 9.5 and full at 10.5; an
            // end cap is full at 9.5 and clear at 10.5.
            Push(p - d * kHalfFeather, n, -n, h, atStart ? clear : c);
            Push(p + d * kHalfFeather, n, -n, h, atStart ? c : clear);
            return;
        }
        // A rounded end is a series of sections that all sit on p. At theta 0 both edges meet at
        // the tip, and at a quarter turn they stand on either side at full width. The start opens
        // up from the tip and the end runs backwards to close on it.
        int k = ArcSegments(h, 0.5f * kPi);
        Vector2 tip = atStart ? -d : d;
        for (int j = 0; j <= k; ++j) {
            int step = atStart ? j : k - j;
            float theta = 0.5f * kPi * static_cast<float>(step) / static_cast<float>(k);
            Vector2 along = tip * std::cos(theta), across = n * std::sin(theta);
            Push(p, along + across, along - across, h, c);
        }
    }

    void Join(Vector2 p, Vector2 d0, Vector2 d1, float len0, float len1, float h, Color c) {
        Vector2 n0 = Perp(d0), n1 = Perp(d1);
        float cr = Cross(d0, d1), dt = Vector2::Dot(d0, d1);
        // Nearly straight: one section across the averaged normal is enough. The dt test keeps out
        // a reversal, whose cross product is also near zero.
        if (std::fabs(cr) < 1e-4f && dt > 0) {
            Vector2 m = (n0 + n1).Normalized();
            Push(p, m, -m, h, c);
            return;
        }
        // A positive cross product turns towards the Perp side, so that side is the inside of the
        // bend.
        bool innerLeft = cr > 0;
        float innerSign = innerLeft ? 1.0f : -1.0f;
        // When the line doubles back, the normals cancel and the miter's divisor approaches zero.
        bool hasMiter = dt > -0.999f;
        // At a right angle this has length 1.414, in multiples of the half width.
        Vector2 miter = hasMiter ? (n0 + n1) / (1.0f + Vector2::Dot(n0, n1)) : Vector2{};
        // The shared inner corner reaches back along both segments; past their length it would poke out.
        bool innerShared = hasMiter && h * std::fabs(cr) / (1.0f + dt) <= std::min(len0, len1);

        // The normals on the outer side, where the corner has a gap to be filled.
        Vector2 o0 = n0 * -innerSign, o1 = n1 * -innerSign;
        int count;
        float sweep = 0;
        if (style_.join == LineJoin::Round) {
            sweep = std::atan2(Cross(o0, o1), Vector2::Dot(o0, o1));
            // Close to a half turn, rounding decides the sign of the angle. This picks the way
            // round that passes in front of the incoming segment, so the arc covers the tip and
            // does not fold back over the line.
            if (std::fabs(sweep) > kPi - 1e-3f) sweep = Vector2::Dot(Rotate(o0, 0.5f * kPi), d0) > 0 ? kPi : -kPi;
            // At least 2, so the division by count - 1 in outerAt is never by zero.
            count = ArcSegments(h, sweep) + 1;
        } else {
            // One outer point makes a sharp corner; past the miter limit two points cut it off
            // flat.
            count = hasMiter && miter.Magnitude() <= style_.miterLimit ? 1 : 2;
        }
        auto outerAt = [&](int j) -> Vector2 {
            if (style_.join == LineJoin::Round)
                return Rotate(o0, sweep * static_cast<float>(j) / static_cast<float>(count - 1));
            if (count == 1) return miter * -innerSign;
            return j == 0 ? o0 : o1;
        };
        // Keeps left and right on their own sides through the whole stroke, so the bands between
        // sections do not cross.
        auto push = [&](Vector2 inner, Vector2 outer) {
            if (innerLeft) Push(p, inner, outer, h, c);
            else Push(p, outer, inner, h, c);
        };
        // The inner corner reaches back h * tan(half the turn): at a right angle with h = 5, both
        // segments must be at least 5 long. If so, all sections pivot on that one point.
        if (innerShared) {
            Vector2 inner = miter * innerSign;
            for (int j = 0; j < count; ++j) push(inner, outerAt(j));
            return;
        }
        // Short segments: each segment keeps its own inner edge and the corner is filled from the centre.
        push(n0 * innerSign, outerAt(0));
        // A zero inner offset puts that edge at the corner itself, so these sections fan out from
        // the centre between the two segments' own edges.
        for (int j = 0; j < count; ++j) push({}, outerAt(j));
        push(n1 * innerSign, outerAt(count - 1));
    }

    void Emit(Mesh2D& mesh, bool closed) const {
        // Each section becomes four vertices across the line: clear, solid, solid, clear. With a
        // half width of 5 the line is solid out to 4.5 and clear at 5.5 on both sides.
        if (sections_.size() < 2) return;
        Emitter out = MakeEmitter(mesh);
        const int base = static_cast<int>(mesh.vertices.size());
        for (const Section& s : sections_) {
            Color edge = s.color.WithAlpha(0);
            float inner = s.halfWidth - kHalfFeather, outer = s.halfWidth + kHalfFeather;
            out.Add(s.p + s.left * outer, edge);
            out.Add(s.p + s.left * inner, s.color);
            out.Add(s.p + s.right * inner, s.color);
            out.Add(s.p + s.right * outer, edge);
        }
        auto connect = [&](size_t a, size_t b) {
            // Vertex column c of section a sits at base + 4 * a + c; the three bands are the left
            // feather, the body and the right feather.
            int va = base + 4 * static_cast<int>(a), vb = base + 4 * static_cast<int>(b);
            for (int col = 0; col < 3; ++col) out.Quad(va + col, va + col + 1, vb + col + 1, vb + col);
        };
        for (size_t i = 0; i + 1 < sections_.size(); ++i) connect(i, i + 1);
        // Links the last corner back to the first, so a closed line has no seam and needs no caps.
        if (closed) connect(sections_.size() - 1, 0);
    }

private:
    void Push(Vector2 p, Vector2 left, Vector2 right, float h, Color c) { sections_.push_back({p, left, right, h, c}); }

    std::vector<Section>& sections_;
    const StrokeStyle& style_;
};

void StrokeImpl(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> shape, bool closed, float widthStart,
                float widthEnd, Color color, const StrokeStyle& style) {
    // Written as negations so NaN is refused too. A width of 0 at one end is allowed, for a line
    // that tapers to nothing.
    if (!(widthStart >= 0) || !(widthEnd >= 0) || !std::isfinite(widthStart) || !std::isfinite(widthEnd)) return;
    if (!(widthStart > 0 || widthEnd > 0) || !(color.a > 0)) return;
    Affine2D toOutput = ToOutput(xf);
    // One scale serves the whole width, so a stroke keeps an even thickness even when the affine
    // stretches its points unequally.
    float scale = toOutput.MeanScale();
    if (!toOutput.IsFinite() || !Positive(scale)) return;

    Scratch& scratch = GetScratch();
    // The input may be the scratch shape buffer, so only points is written here.
    auto& pts = scratch.points;
    pts.clear();
    for (Vector2 p : shape) {
        Vector2 q = toOutput.Apply(p);
        if (!Finite(q)) return;
        // Repeated points would give segments without a direction. An open line may still end
        // where it began.
        if (!pts.empty() && Near(q, pts.back())) continue;
        pts.push_back(q);
    }
    if (closed)
        while (pts.size() > 1 && Near(pts.back(), pts.front())) pts.pop_back();
    const size_t n = pts.size();
    if (n < 2) return;
    // Two points enclose nothing, so they are drawn as an open line with caps.
    if (n < 3) closed = false;

    auto segment = [&](size_t i) { return pts[(i + 1) % n] - pts[i]; };
    auto& widths = scratch.widths;
    // Holds the distance along the line first, then is overwritten with the width there in output
    // pixels. For distances 0, 30 and 40 and widths 4 to 8, the middle point gets 4 + 4 * 0.75 =
    // 7, times the scale. total is above zero because neighbouring points differ. On a closed line
    // the closing segment counts too, so the last point stops short of widthEnd.
    widths.resize(n);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        widths[i] = total;
        if (i + 1 < n || closed) total += segment(i).Magnitude();
    }
    for (size_t i = 0; i < n; ++i) widths[i] = Mathf::Lerp(widthStart, widthEnd, widths[i] / total) * scale;

    // Lines thinner than a pixel are drawn one pixel wide with the coverage they would have had.
    auto look = [&](size_t i, float& h, Color& c) {
        c = color;
        if (widths[i] < 1.0f) {
            // A width of 0.25 is drawn with a quarter of the alpha. The half width of 0.5 also
            // keeps Emit's inner edge from going negative.
            c.a *= widths[i];
            h = 0.5f;
        } else {
            h = 0.5f * widths[i];
        }
    };

    StrokeBuilder builder(scratch, style);
    float h;
    Color c;
    if (!closed) {
        look(0, h, c);
        builder.Cap(pts[0], segment(0).Normalized(), h, c, true);
    }
    // An open line has joins only at its inner points; a closed one has them everywhere, and the
    // modulo finds the segment before point 0.
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
        Vector2 in = segment((i + n - 1) % n), outSeg = segment(i);
        look(i, h, c);
        builder.Join(pts[i], in.Normalized(), outSeg.Normalized(), in.Magnitude(), outSeg.Magnitude(), h, c);
    }
    if (!closed) {
        look(n - 1, h, c);
        builder.Cap(pts[n - 1], segment(n - 2).Normalized(), h, c, false);
    }
    builder.Emit(mesh, closed);
}

// Strokes whatever scratch.shape holds, so the caller must fill it immediately before, in shape
// units. StrokeImpl applies the affine.
void StrokeClosedShape(Mesh2D& mesh, const Affine2D& xf, float width, Color color) {
    Scratch& scratch = GetScratch();
    StrokeImpl(mesh, xf, scratch.shape, true, width, width, color, StrokeStyle{});
}

// The first point is not repeated at the end, since the stroke is closed by its last join.
void EllipseShape(std::vector<Vector2>& dst, Vector2 center, Vector2 radii, int segments) {
    dst.clear();
    for (int i = 0; i < segments; ++i) {
        float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        dst.push_back({center.x + radii.x * std::cos(t), center.y + radii.y * std::sin(t)});
    }
}

// Two half circles joined by straight sides; a zero-length axis gives a whole circle.
void CapsuleOutline(std::vector<Vector2>& dst, Vector2 a, Vector2 b, float radius, float radiusPx) {
    dst.clear();
    Vector2 axis = b - a;
    // An axis shorter than a millionth of the radius has no reliable direction, so any angle would
    // do and 0 is used.
    float angle = axis.SqrMagnitude() > 1e-12f * radius * radius ? std::atan2(axis.y, axis.x) : 0.0f;
    int segments = ArcSegments(radiusPx, kPi);
    // For a = (0,0), b = (10,0) and radius 2, this arc runs from (10,-2) through (12,0) to (10,2),
    // and the next from (0,2) through (-2,0) to (0,-2). The sides appear between their ends.
    AppendEllipseArc(dst, Affine2D::Identity(), b, {radius, radius}, angle - 0.5f * kPi, kPi, segments, true);
    AppendEllipseArc(dst, Affine2D::Identity(), a, {radius, radius}, angle + 0.5f * kPi, kPi, segments, true);
}

} // namespace

void SetPixelDensity(float outputPixelsPerLogicalPixel) {
    // Zero, negative and non-finite values are ignored and the previous density stays, as it is
    // later used as a divisor.
    if (Positive(outputPixelsPerLogicalPixel)) g_density.store(outputPixelsPerLogicalPixel, std::memory_order_relaxed);
}

float PixelDensity() { return Density(); }

void FillRect(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, Color color) {
    FillRoundedRectImpl(mesh, xf, rect, 0, {color, color});
}

void FillRectGradient(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, Color top, Color bottom) {
    FillRoundedRectImpl(mesh, xf, rect, 0, {top, bottom});
}

void FillRoundedRect(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, float cornerRadius, Color color) {
    FillRoundedRectImpl(mesh, xf, rect, cornerRadius, {color, color});
}

void StrokeRoundedRect(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, float cornerRadius, float width,
                       Color color) {
    // Checked before building the outline, which needs a positive size. The width and colour are
    // checked later, in StrokeImpl.
    if (!ValidRect(rect) || !std::isfinite(cornerRadius)) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    RoundedRectOutline(GetScratch().shape, rect, cornerRadius, toOutput.MaxScale());
    StrokeClosedShape(mesh, xf, width, color);
}

void FillCircle(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, Color color) {
    FillEllipseImpl(mesh, xf, center, {radius, radius}, {color, color});
}

void FillEllipse(Mesh2D& mesh, const Affine2D& xf, Vector2 center, Vector2 radii, Color color) {
    FillEllipseImpl(mesh, xf, center, radii, {color, color});
}

void FillRadialGradient(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, std::span<const Color> rings) {
    // Needs a centre colour and at least one ring. Further colours are spaced evenly outwards: 5
    // colours at radius 40 put rings at 10, 20, 30 and 40. No feather is added, so the rim is only
    // as soft as the last colour makes it.
    if (!Positive(radius) || !Finite(center) || rings.size() < 2) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    // Sized for the outermost ring and used for all of them, so vertex s lines up from ring to
    // ring.
    const int segments = CircleSegments(radius * toOutput.MaxScale());
    const auto steps = static_cast<int>(rings.size()) - 1;
    Emitter out = MakeEmitter(mesh);
    const int middle = out.Add(toOutput.Apply(center), rings[0]);
    int inner = -1; // first vertex of the ring inside this one
    for (int ring = 1; ring <= steps; ++ring) {
        const float r = radius * static_cast<float>(ring) / static_cast<float>(steps);
        const int first = static_cast<int>(mesh.vertices.size());
        for (int s = 0; s < segments; ++s) {
            const float t = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            out.Add(toOutput.Apply(center + Vector2{std::cos(t), std::sin(t)} * r), rings[static_cast<size_t>(ring)]);
        }
        for (int s = 0; s < segments; ++s) {
            const int next = (s + 1) % segments;
            // The first ring fans out from the centre; later ones form bands with the ring before.
            if (inner < 0) out.Triangle(middle, first + s, first + next);
            else out.Quad(inner + s, first + s, first + next, inner + next);
        }
        inner = first;
    }
}

void StrokeCircle(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, float width, Color color) {
    StrokeEllipse(mesh, xf, center, {radius, radius}, width, color);
}

void StrokeEllipse(Mesh2D& mesh, const Affine2D& xf, Vector2 center, Vector2 radii, float width, Color color) {
    if (!Positive(radii.x) || !Positive(radii.y) || !Finite(center) || !Positive(width)) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    // Half the width is added because the outer edge of the stroke is the longest curve that has
    // to look smooth.
    float outerPx = (std::max(radii.x, radii.y) + 0.5f * width) * toOutput.MaxScale();
    EllipseShape(GetScratch().shape, center, radii, CircleSegments(outerPx));
    StrokeClosedShape(mesh, xf, width, color);
}

void StrokeArc(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, float startDegrees,
               float endDegrees, float width, Color color, LineCap cap) {
    // Signed: with y down and no flip in the affine, 0 to 90 degrees runs clockwise from the right
    // to the bottom, and 90 to 0 runs back.
    float sweep = (endDegrees - startDegrees) * kDeg2Rad;
    if (!Positive(radius) || !Finite(center) || !std::isfinite(startDegrees) || !std::isfinite(sweep)) return;
    if (std::fabs(sweep) < 1e-6f) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    // More than one turn would draw over itself. A full turn still counts as an open line, so it
    // gets caps at both ends.
    sweep = std::clamp(sweep, -2.0f * kPi, 2.0f * kPi);
    int segments = ArcSegments((radius + 0.5f * width) * toOutput.MaxScale(), sweep);
    Scratch& scratch = GetScratch();
    scratch.shape.clear();
    AppendEllipseArc(scratch.shape, Affine2D::Identity(), center, {radius, radius}, startDegrees * kDeg2Rad, sweep,
                     segments, true);
    StrokeImpl(mesh, xf, scratch.shape, false, width, width, color, StrokeStyle{LineJoin::Round, cap});
}

void FillCapsule(Mesh2D& mesh, const Affine2D& xf, Vector2 a, Vector2 b, float radius, Color color) {
    if (!Positive(radius) || !Finite(a) || !Finite(b)) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    Scratch& scratch = GetScratch();
    CapsuleOutline(scratch.shape, a, b, radius, radius * toOutput.MaxScale());
    scratch.points.clear();
    for (Vector2 p : scratch.shape) scratch.points.push_back(toOutput.Apply(p));
    // A capsule is convex and stays so under an affine, which allows the centroid fan.
    FillOutline(mesh, scratch, {color, color}, true);
}

void StrokeCapsule(Mesh2D& mesh, const Affine2D& xf, Vector2 a, Vector2 b, float radius, float width, Color color) {
    if (!Positive(radius) || !Finite(a) || !Finite(b)) return;
    Affine2D toOutput = ToOutput(xf);
    if (!toOutput.IsFinite()) return;
    // Only the chord count takes the stroke's outer edge into account; the outline itself stays at
    // radius, with the stroke centred on it.
    CapsuleOutline(GetScratch().shape, a, b, radius, (radius + 0.5f * width) * toOutput.MaxScale());
    StrokeClosedShape(mesh, xf, width, color);
}

void FillPolygon(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> points, Color color) {
    FillPolygonImpl(mesh, xf, points, {color, color});
}

void FillPolygonGradient(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> points, Color top,
                         Color bottom) {
    FillPolygonImpl(mesh, xf, points, {top, bottom});
}

void StrokePolyline(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> points, bool closed,
                    float widthStart, float widthEnd, Color color, const StrokeStyle& style) {
    StrokeImpl(mesh, xf, points, closed, widthStart, widthEnd, color, style);
}

} // namespace vf::Tessellator
