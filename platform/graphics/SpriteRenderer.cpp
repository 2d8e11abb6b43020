/*
 * Turns a sprite's shape fields into mesh geometry and into the boxes used to cull it. Each setter
 * picks a shape and fills just the fields that shape reads, so the other fields keep their old
 * values. WorldBounds builds on LocalBounds, adding the outline, the flips and the object's
 * transform. Draw applies the same flips and transform, then the camera's mapping, and appends to
 * the canvas's shared mesh, the fill first and the outline over it.
 */
#include "platform/graphics/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
void SpriteRenderer::SetBox(Vector2 boxSize, float corner) {
    shape = SpriteShape::Box;
    size = boxSize;
    cornerRadius = corner;
}

// Circle, capsule and ring share the radius field, so changing `shape` directly carries the old
// radius over.
void SpriteRenderer::SetCircle(float circleRadius) {
    shape = SpriteShape::Circle;
    radius = circleRadius;
}

void SpriteRenderer::SetEllipse(Vector2 fullSize) {
    shape = SpriteShape::Ellipse;
    size = fullSize;
}

void SpriteRenderer::SetCapsule(Vector2 start, Vector2 end, float capsuleRadius) {
    shape = SpriteShape::Capsule;
    capsuleStart = start;
    capsuleEnd = end;
    radius = capsuleRadius;
}

void SpriteRenderer::SetPolygon(std::vector<Vector2> polygon) {
    shape = SpriteShape::Polygon;
    points = std::move(polygon);
}

void SpriteRenderer::SetRing(float outerRadius, float width) {
    shape = SpriteShape::Ring;
    radius = outerRadius;
    ringWidth = width;
}

// Shares ownership of the picture, so several sprites can use one drawing; with a null picture
// nothing is drawn.
void SpriteRenderer::SetDrawing(std::shared_ptr<const VectorDrawing> picture, Vector2 drawingSize) {
    shape = SpriteShape::Drawing;
    drawing = std::move(picture);
    size = drawingSize;
}

Bounds2D SpriteRenderer::LocalBounds() const {
    // Returned as it is when there is nothing to enclose: a Drawing without a picture, or a
    // Polygon without points.
    Bounds2D b;
    switch (shape) {
    case SpriteShape::Box:
    case SpriteShape::Ellipse:
        // The box is given by half extents, kept positive for negative sizes: size (-2, 1) gives
        // (1, 0.5).
        return Bounds2D::FromCenter(offset, {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f});
    case SpriteShape::Drawing:
        // Strokes may reach a little past the drawing's nominal square.
        if (!drawing) return b;
        // 0.6 instead of 0.5 leaves a tenth of the size spare on each side: a 1 x 1 drawing gets a
        // 1.2 x 1.2 box.
        return Bounds2D::FromCenter(offset, {std::fabs(size.x) * 0.6f, std::fabs(size.y) * 0.6f});
    case SpriteShape::Circle:
    case SpriteShape::Ring:
        return Bounds2D::FromCenter(offset, {std::fabs(radius), std::fabs(radius)});
    case SpriteShape::Capsule:
        b.Encapsulate(capsuleStart);
        b.Encapsulate(capsuleEnd);
        b.Expand(std::fabs(radius));
        return b;
    case SpriteShape::Polygon:
        for (Vector2 p : points) b.Encapsulate(p);
        return b;
    }
    return b;
}

Bounds2D SpriteRenderer::WorldBounds() const {
    Bounds2D local = LocalBounds();
    // The outline is centred on the edge, so half its width lies outside the shape.
    local.Expand(std::fabs(outlineWidth) * 0.5f);
    // The flip acts before the object's transform and mirrors about its origin, not the shape's
    // centre: with flipX, an offset of (0.3, 0) lands at (-0.3, 0).
    Affine2D flip = Affine2D::Scale(Vector2{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    return TransformBounds(LocalToWorld() * flip, local);
}

void SpriteRenderer::Draw(WorldCanvas& canvas) {
    // Written as a negation so that a NaN alpha is skipped as well.
    if (!(color.a > 0)) return;
    Affine2D xf = canvas.worldToDevice() * LocalToWorld() *
                  Affine2D::Scale(Vector2{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    Mesh2D& mesh = canvas.mesh();
    bool outlined = outlineWidth > 0 && outlineColor.a > 0;
    Color outline = outlineColor.WithAlpha(outlineColor.a * color.a);
    Rect box = Rect::FromCenter(offset, size);

    switch (shape) {
    case SpriteShape::Box:
        Tessellator::FillRoundedRect(mesh, xf, box, cornerRadius, color);
        if (outlined) Tessellator::StrokeRoundedRect(mesh, xf, box, cornerRadius, outlineWidth, outline);
        break;
    case SpriteShape::Circle:
        Tessellator::FillCircle(mesh, xf, offset, radius, color);
        if (outlined) Tessellator::StrokeCircle(mesh, xf, offset, radius, outlineWidth, outline);
        break;
    case SpriteShape::Ellipse:
        Tessellator::FillEllipse(mesh, xf, offset, size * 0.5f, color);
        if (outlined) Tessellator::StrokeEllipse(mesh, xf, offset, size * 0.5f, outlineWidth, outline);
        break;
    case SpriteShape::Capsule:
        Tessellator::FillCapsule(mesh, xf, capsuleStart, capsuleEnd, radius, color);
        if (outlined) Tessellator::StrokeCapsule(mesh, xf, capsuleStart, capsuleEnd, radius, outlineWidth, outline);
        break;
    case SpriteShape::Polygon:
        Tessellator::FillPolygon(mesh, xf, points, color);
        if (outlined) Tessellator::StrokePolyline(mesh, xf, points, true, outlineWidth, outlineWidth, outline);
        break;
    case SpriteShape::Ring: {
        // The width is capped at the radius so the inner edge can't pass the centre. The stroke
        // runs along the middle of the band: radius 0.5 and width 0.1 give a centre line at 0.45,
        // covering 0.4 to 0.5.
        float width = std::min(ringWidth, radius);
        Tessellator::StrokeCircle(mesh, xf, offset, radius - width * 0.5f, width, color);
        // A ring has two edges, so the outline is stroked on both the outer and the inner one.
        if (outlined) {
            Tessellator::StrokeCircle(mesh, xf, offset, radius, outlineWidth, outline);
            Tessellator::StrokeCircle(mesh, xf, offset, radius - width, outlineWidth, outline);
        }
        break;
    }
    case SpriteShape::Drawing:
        // Drawing units are y down, the object's are y up.
        if (drawing) drawing->Draw(mesh, xf * Affine2D::Translation(offset) * Affine2D::Scale(Vector2{size.x, -size.y}), color);
        break;
    }
}

} // namespace vf
