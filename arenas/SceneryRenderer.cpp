/*
 * Collects shapes as items and turns them into mesh geometry on each draw. Every accepted shape
 * widens the local bounds and joins the end of one list, which Draw walks in that order, so the
 * order of adding is the order of tessellation. The item fields are shared between kinds: width
 * holds a line's or ring's stroke but a capsule's radius, and circles, rings and glows keep their
 * radius in radii.
 */
#include "arenas/SceneryRenderer.h"

#include <cmath>

#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"

namespace vf {

// Takes in the whole square around p: for (2, 1) and margin 0.5, the corners (1.5, 0.5) and (2.5,
// 1.5).
void SceneryRenderer::Grow(Vector2 p, float margin) {
    local_.Encapsulate(p - Vector2{margin, margin});
    local_.Encapsulate(p + Vector2{margin, margin});
}

// Equal colours at both ends make Draw choose the flat fill.
void SceneryRenderer::AddPolygon(std::vector<Vector2> points, Color fill) { AddGradientPolygon(std::move(points), fill, fill); }

void SceneryRenderer::AddGradientPolygon(std::vector<Vector2> points, Color top, Color bottom) {
    // Returns before the bounds are touched, so a rejected shape leaves no trace in them.
    if (points.size() < 3) return;
    // Has to come before the push below, which moves the points away.
    for (Vector2 p : points) Grow(p);
    items_.push_back({Kind::Polygon, std::move(points), {}, {}, top, bottom});
}

void SceneryRenderer::AddLine(std::vector<Vector2> points, float width, Color color, bool closed, float endWidth) {
    if (points.size() < 2) return;
    for (Vector2 p : points) Grow(p, width);
    Item item{Kind::Line, std::move(points), {}, {}, color, color};
    item.width = width;
    // Any negative value, such as the default, means an even stroke; 0 is kept as a real end
    // width.
    item.endWidth = endWidth < 0 ? width : endWidth;
    item.closed = closed;
    items_.push_back(std::move(item));
}

void SceneryRenderer::AddCircle(Vector2 center, float radius, Color fill) { AddEllipse(center, {radius, radius}, fill); }

void SceneryRenderer::AddEllipse(Vector2 center, Vector2 radii, Color fill) {
    local_.Encapsulate(center - radii);
    local_.Encapsulate(center + radii);
    items_.push_back({Kind::Ellipse, {}, center, radii, fill, fill});
}

void SceneryRenderer::AddCapsule(Vector2 from, Vector2 to, float radius, Color fill) {
    Grow(from, radius);
    Grow(to, radius);
    Item item{Kind::Capsule, {from, to}, {}, {}, fill, fill};
    item.width = radius;
    items_.push_back(std::move(item));
}

void SceneryRenderer::AddRing(Vector2 center, float radius, float width, Color color) {
    // Pads by the full stroke width: radius 2 and width 0.5 reach 2.5 from the centre.
    Grow(center, radius + width);
    Item item{Kind::Ring, {}, center, {radius, radius}, color, color};
    item.width = width;
    items_.push_back(std::move(item));
}

void SceneryRenderer::AddGlow(Vector2 center, float radius, Color color) {
    Grow(center, radius);
    Item item{Kind::Glow, {}, center, {radius, radius}, color, color};
    items_.push_back(std::move(item));
}

void SceneryRenderer::DrawGlow(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, Color color) {
    // As bright in the middle as fourteen faint discs stacked (a tenth of the colour's alpha each),
    // falling off as (1 - t^2)^2 with the distance t, so the rim fades out without an edge.
    constexpr int kRings = 12;
    // Each disc lets 1 - alpha / 10 through, so fourteen let through that to the 14th power. At
    // alpha 1 this gives 1 - 0.9^14, about 0.77.
    const float middle = 1.0f - std::pow(1.0f - color.a * 0.1f, 14.0f);
    Color rings[kRings + 1];
    for (int i = 0; i <= kRings; ++i) {
        // Both ends are included, hence kRings + 1 colours: t = 0 gives the full middle alpha, t =
        // 0.5 gives 0.75 squared, about 0.56 of it, and t = 1 gives 0.
        const float t = static_cast<float>(i) / static_cast<float>(kRings);
        const float fall = 1.0f - t * t;
        rings[i] = color.WithAlpha(middle * fall * fall);
    }
    Tessellator::FillRadialGradient(mesh, xf, center, radius, rings);
}

// Transformed anew on each call, so the stored shapes stay valid when the object moves.
Bounds2D SceneryRenderer::WorldBounds() const { return TransformBounds(LocalToWorld(), local_); }

void SceneryRenderer::Draw(WorldCanvas& canvas) {
    // The right-hand factor applies first: local to world, then world to device.
    Affine2D xf = canvas.worldToDevice() * LocalToWorld();
    Mesh2D& mesh = canvas.mesh();
    for (const Item& item : items_) {
        switch (item.kind) {
        case Kind::Polygon:
            if (item.color == item.bottom) Tessellator::FillPolygon(mesh, xf, item.points, item.color);
            else Tessellator::FillPolygonGradient(mesh, xf, item.points, item.color, item.bottom);
            break;
        case Kind::Line:
            Tessellator::StrokePolyline(mesh, xf, item.points, item.closed, item.width, item.endWidth, item.color);
            break;
        case Kind::Ellipse: Tessellator::FillEllipse(mesh, xf, item.center, item.radii, item.color); break;
        case Kind::Capsule:
            Tessellator::FillCapsule(mesh, xf, item.points[0], item.points[1], item.width, item.color);
            break;
        case Kind::Ring: Tessellator::StrokeCircle(mesh, xf, item.center, item.radii.x, item.width, item.color); break;
        case Kind::Glow: DrawGlow(mesh, xf, item.center, item.radii.x, item.color); break;
        }
    }
}

} // namespace vf
