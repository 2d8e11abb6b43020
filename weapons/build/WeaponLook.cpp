/*
 * Turns layers drawn in weapon space into a drawing of unit size, plus the centre and size that
 * put it back in place. LayerBounds measures each layer, FromLayers joins the boxes and then
 * rewrites the layers' coordinates relative to the result. Size is one number for both axes, which
 * keeps proportions.
 */
#include "weapons/build/WeaponLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Bounds2D.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
namespace {

// The box may be larger than the shape but has to contain it at any rotation, so an arc counts as
// its full circle, an ellipse as a circle of its larger radius, and a rounded rectangle as one of
// half its diagonal: 2.5 for a size of (3, 4).
Bounds2D LayerBounds(const VectorLayer& layer) {
    Bounds2D b;
    auto around = [&b](Vector2 c, float r) {
        b.Encapsulate(c - Vector2{r, r});
        b.Encapsulate(c + Vector2{r, r});
    };
    switch (layer.shape) {
    case VectorShape::Circle:
    case VectorShape::Arc: around(layer.center, layer.radius); break;
    case VectorShape::Ellipse: around(layer.center, std::max(layer.radii.x, layer.radii.y)); break;
    case VectorShape::Capsule:
        around(layer.from, layer.radius);
        around(layer.to, layer.radius);
        break;
    case VectorShape::Polygon:
    case VectorShape::Polyline:
        for (Vector2 p : layer.points) b.Encapsulate(p);
        break;
    case VectorShape::RoundedRect: around(layer.center, layer.size.Magnitude() * 0.5f); break;
    }
    // A stroke is centred on the outline, so half its width lies outside; the wider end counts for
    // a tapering one.
    if (layer.stroke) b.Expand(std::max(layer.strokeWidth, layer.strokeWidthEnd) * 0.5f);
    return b;
}

} // namespace

WeaponLook WeaponLook::FromLayers(std::vector<VectorLayer> layers) {
    Bounds2D all;
    for (const VectorLayer& layer : layers) all.Encapsulate(LayerBounds(layer));
    WeaponLook look;
    // Without any bounds there is nothing to scale, and the look is returned with no drawing set.
    if (all.IsEmpty()) return look;
    look.center = all.Center();
    Vector2 extent = all.Size();
    // The small minimum keeps the division below from dividing by zero when the bounds are a
    // single point.
    look.size = std::max({extent.x, extent.y, 1e-3f});

    // Drawing units: centred on the look, one unit = the sprite size, y down.
    const Vector2 c = look.center;
    const float k = 1 / look.size;
    // For bounds from (0, -1) to (4, 1) the centre is (2, 0), the size 4 and k 0.25, so the corner
    // (4, 1) becomes (0.5, -0.25). Coordinates end up between -0.5 and 0.5.
    auto point = [c, k](Vector2 p) { return Vector2{(p.x - c.x) * k, -(p.y - c.y) * k}; };
    for (VectorLayer& layer : layers) {
        switch (layer.shape) {
        case VectorShape::Circle:
        case VectorShape::Ellipse:
        case VectorShape::RoundedRect: layer.center = point(layer.center); break;
        case VectorShape::Capsule:
            layer.from = point(layer.from);
            layer.to = point(layer.to);
            break;
        case VectorShape::Polygon:
        case VectorShape::Polyline:
            for (Vector2& p : layer.points) p = point(p);
            break;
        case VectorShape::Arc:
            layer.center = point(layer.center);
            // Mirroring y turns counter-clockwise angles into the drawing's clockwise ones.
            layer.startAngle = -layer.startAngle;
            layer.endAngle = -layer.endAngle;
            break;
        }
        layer.rotation = -layer.rotation; // ellipses and rounded rectangles, same mirror
        // Lengths are scaled but neither shifted nor mirrored. Fields that a shape does not use
        // are scaled as well, which changes nothing visible.
        layer.radius *= k;
        layer.radii *= k;
        layer.size *= k;
        layer.cornerRadius *= k;
        layer.strokeWidth *= k;
        layer.strokeWidthEnd *= k;
    }
    auto drawing = std::make_shared<VectorDrawing>();
    drawing->layers = std::move(layers);
    look.drawing = std::move(drawing);
    return look;
}

} // namespace vf
