/*
 * Draws one box with a top-to-bottom colour blend, skipping it when both colours are fully
 * transparent.
 */
#include "arenas/GradientRenderer.h"

#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"

namespace vf {

Bounds2D GradientRenderer::WorldBounds() const {
    return TransformBounds(LocalToWorld(), Bounds2D::FromCenter(offset, size * 0.5f));
}

void GradientRenderer::Draw(WorldCanvas& canvas) {
    if (!(top.a > 0) && !(bottom.a > 0)) return;
    Affine2D xf = canvas.worldToDevice() * LocalToWorld();
    Vector2 h = size * 0.5f;
    // Clockwise from the top left with y up; size is halved because the box is centred on offset.
    Vector2 corners[4] = {offset + Vector2{-h.x, h.y}, offset + Vector2{h.x, h.y}, offset + Vector2{h.x, -h.y},
                          offset + Vector2{-h.x, -h.y}};
    Tessellator::FillPolygonGradient(canvas.mesh(), xf, corners, top, bottom);
}

} // namespace vf
