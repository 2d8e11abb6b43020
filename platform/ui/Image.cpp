/*
 * Draws an image by one of three routes: a vector drawing, the whole rounded rectangle, or the
 * part of it that fillAmount leaves. A partial fill is built as a polygon: the outline is traced,
 * then cut by a half-plane or swept around the centre, and the result is tessellated. The outline
 * stroke comes last, over whatever was filled. The polygon steps pass their points through
 * per-thread scratch buffers, which hold nothing of use between draws.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/render/Tessellator.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/UiBatch.h"

namespace vf {
namespace {

constexpr float kFullTurn = 360.0f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Scratch outlines, reused so drawing a filled image does not allocate once they have grown.
struct Scratch {
    std::vector<Vector2> outline, clipped;
    std::vector<std::pair<float, Vector2>> swept;
};
thread_local Scratch t_scratch;

// The rounded rectangle's outline, counter-clockwise (y up), with enough points per corner to look round
// at its size on screen.
void RoundedOutline(const Rect& r, float radius, float pixelsPerUnit, std::vector<Vector2>& out) {
    out.clear();
    // The cap at half the shorter side keeps neighbouring corner arcs from overlapping; at the cap
    // the short sides become half circles.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    if (radius <= 0) {
        out.insert(out.end(), {{r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}, {r.x, r.y}});
        return;
    }
    // Radius 20 at one pixel per unit gives 20 / 2.5 = 8 steps, or 9 points per corner. The limits
    // keep tiny corners from collapsing to a single cut and huge ones from costing too many
    // points.
    int steps = std::clamp(static_cast<int>(std::ceil(radius * pixelsPerUnit / 2.5f)), 2, 16);
    // The order matters: each centre goes with the quarter turn starting at -90, 0, 90 and 180
    // degrees, so the arcs join into one loop. Bottom() is the larger y, which is the upper edge
    // here.
    const Vector2 centres[4] = {{r.Right() - radius, r.y + radius},
                                {r.Right() - radius, r.Bottom() - radius},
                                {r.x + radius, r.Bottom() - radius},
                                {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= steps; ++i) {
            float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
            out.push_back(centres[corner] + Vector2{std::cos(a), std::sin(a)} * radius);
        }
    }
}

// Keeps the part of a convex polygon where dot(p, normal) <= limit.
void ClipToHalfPlane(const std::vector<Vector2>& in, Vector2 normal, float limit, std::vector<Vector2>& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        Vector2 a = in[i], b = in[(i + 1) % in.size()];
        float da = Vector2::Dot(a, normal) - limit, db = Vector2::Dot(b, normal) - limit;
        if (da <= 0) out.push_back(a);
        // Adds the crossing point only when the ends lie strictly on opposite sides. A corner
        // exactly on the limit is already kept by the test above and must not appear twice. With
        // da = -1 and db = 3 the cut lies 1/4 of the way from a to b.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
}

// Where a ray from a point inside the convex polygon leaves it.
Vector2 RayExit(const std::vector<Vector2>& polygon, Vector2 from, Vector2 direction) {
    float best = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 p = polygon[i], edge = polygon[(i + 1) % polygon.size()] - p;
        float denominator = Cross(direction, edge);
        if (std::fabs(denominator) < 1e-9f) continue;
        // Solves from + direction * s = p + edge * u: s is the distance along the ray, u the
        // position on the edge. Edges nearly parallel to the ray were skipped because the division
        // would blow up.
        float s = Cross(p - from, edge) / denominator;
        float u = Cross(p - from, direction) / denominator;
        // The slack in u lets a ray through a corner still hit one of its two edges despite
        // rounding.
        if (u >= -1e-4f && u <= 1 + 1e-4f && s > best) best = s;
    }
    return from + direction * best;
}

float OriginAngle(Image::FillOrigin origin) {
    switch (origin) {
    case Image::FillOrigin::Right: return 0;
    case Image::FillOrigin::Top: return 90;
    case Image::FillOrigin::Left: return 180;
    case Image::FillOrigin::Bottom: return -90;
    }
    return -90;
}

// The pie slice of the outline swept from the origin by `sweep` degrees, as a polygon from the centre.
void SweepOutline(const std::vector<Vector2>& outline, Vector2 centre, float startDegrees, float sweep, bool clockwise,
                  std::vector<std::pair<float, Vector2>>& swept, std::vector<Vector2>& out) {
    swept.clear();
    for (Vector2 p : outline) {
        float angle = std::atan2(p.y - centre.y, p.x - centre.x) * kRad2Deg;
        // Turns the angle into the distance swept from the start. fmod keeps the sign, hence the
        // added turn: clockwise from Top (90), a point at 0 degrees gives 90, and one at 180 gives
        // -90, then 270.
        float t = std::fmod(clockwise ? startDegrees - angle : angle - startDegrees, kFullTurn);
        if (t < 0) t += kFullTurn;
        // Points at the very start or past the end are left out; the two ray exits below supply
        // the ends of the slice.
        if (t > 0 && t < sweep) swept.emplace_back(t, p);
    }
    // The outline begins at its own first corner and runs counter-clockwise, so its points must be
    // put into sweep order.
    std::sort(swept.begin(), swept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto direction = [&](float t) {
        float a = (clockwise ? startDegrees - t : startDegrees + t) * kDeg2Rad;
        return Vector2{std::cos(a), std::sin(a)};
    };
    out.clear();
    out.push_back(centre);
    out.push_back(RayExit(outline, centre, direction(0)));
    for (const auto& entry : swept) out.push_back(entry.second);
    out.push_back(RayExit(outline, centre, direction(sweep)));
}

} // namespace

void Image::Draw(UiBatch& batch, const UiNode& node) const {
    const Rect& r = node.localRect;
    if (r.IsEmpty()) return;
    // The outline lies inside the edge; the fill stops halfway under it, so the fill's soft edge never
    // shows as a dark seam outside the outline.
    float half = outlineWidth > 0 ? 0.5f * std::min(outlineWidth, 0.5f * std::min(r.width, r.height)) : 0;
    Rect inner{r.x + half, r.y + half, r.width - 2 * half, r.height - 2 * half};
    // Insetting by half shrinks the radius equally, so both curves share their centres. An outline
    // of 4 insets by 2, and its stroke then reaches from the rect's edge to 4 inside it.
    float innerRadius = std::max(0.0f, cornerRadius - half);
    if (drawing) DrawDrawing(batch, node);
    else if (type == Type::Filled && fillAmount < 1) DrawFilledShape(batch, node, inner, innerRadius);
    else DrawShape(batch, node, inner, innerRadius);

    if (half > 0) {
        // The outline follows the tint and group opacity but not `color`, which belongs to the
        // fill.
        Color c = outlineColor * tint();
        c.a *= node.alpha;
        Tessellator::StrokeRoundedRect(batch.mesh(), UiBatch::kScreenToDevice * node.drawToScreen, inner, innerRadius,
                                       2 * half, c);
    }
}

void Image::DrawShape(UiBatch& batch, const UiNode& node, const Rect& r, float radius) const {
    Tessellator::FillRoundedRect(batch.mesh(), UiBatch::kScreenToDevice * node.drawToScreen, r, radius,
                                 FinalColor(node.alpha));
}

void Image::DrawFilledShape(UiBatch& batch, const UiNode& node, const Rect& r, float radius) const {
    float amount = Mathf::Clamp01(fillAmount);
    // An empty fill adds no polygon, but Draw still strokes the outline around it.
    if (amount <= 0) return;
    Scratch& s = t_scratch;
    RoundedOutline(r, radius, node.drawToScreen.MeanScale() * Tessellator::PixelDensity(), s.outline);
    float width = r.width * amount, height = r.height * amount;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // Negating the normal keeps the right part, x >= Right() - width. For x from 0 to 100 and
        // an amount of 0.25 the limit is -75, which keeps x >= 75.
        if (fillOrigin == FillOrigin::Right) ClipToHalfPlane(s.outline, {-1, 0}, width - r.Right(), s.clipped);
        else ClipToHalfPlane(s.outline, {1, 0}, r.x + width, s.clipped);
        break;
    case FillMethod::Vertical:
        if (fillOrigin == FillOrigin::Top) ClipToHalfPlane(s.outline, {0, -1}, height - r.Bottom(), s.clipped);
        else ClipToHalfPlane(s.outline, {0, 1}, r.y + height, s.clipped);
        break;
    case FillMethod::Radial360:
        SweepOutline(s.outline, r.Center(), OriginAngle(fillOrigin), amount * kFullTurn, fillClockwise, s.swept,
                     s.clipped);
        break;
    }
    Tessellator::FillPolygon(batch.mesh(), UiBatch::kScreenToDevice * node.drawToScreen, s.clipped,
                             FinalColor(node.alpha));
}

void Image::DrawDrawing(UiBatch& batch, const UiNode& node) const {
    const Rect& r = node.localRect;
    Vector2 size = r.Size();
    // The picture is 1 x 1, so keeping its aspect means a square on the shorter side, centred in
    // the rect.
    if (preserveAspect) size = {std::min(size.x, size.y), std::min(size.x, size.y)};
    // The drawing's y runs down; the rect's runs up.
    Affine2D place = Affine2D::Translation(r.Center()) * Affine2D::Scale(Vector2{size.x, -size.y});
    drawing->Draw(batch.mesh(), UiBatch::kScreenToDevice * node.drawToScreen * place, FinalColor(node.alpha));
}

} // namespace vf
