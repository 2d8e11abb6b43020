/*
 * Turns an arena layout into small vector pictures by appending shapes to a VectorDrawing, where
 * later layers cover earlier ones. Build works from back to front: sky, sun or moon, one far
 * silhouette, the pieces in layout order, then the side walls. World shapes pass through Polygon,
 * which clips them to the view and converts them with ToDrawing, while Line, Circle and Bands
 * expect drawing coordinates already. Pictures reuses the same helpers for a sky and a water
 * square that have no world view behind them.
 */
#include "arenas/ArenaThumbnail.h"

#include <algorithm>
#include <cmath>

#include "arenas/ArenaGeometry.h"
#include "arenas/ArenaMaterials.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
namespace {

constexpr float kLeft = -24, kRight = 24, kBottom = -9, kTop = 18;

// Maps the view onto a square from -0.5 to 0.5 and flips y, since drawing y grows downwards. World
// (-24, 18) becomes (-0.5, -0.5) and the view's middle (0, 4.5) becomes (0, 0). The two axes scale
// differently, 48 units against 27.
Vector2 ToDrawing(Vector2 world) {
    return {(world.x - kLeft) / (kRight - kLeft) - 0.5f, 0.5f - (world.y - kBottom) / (kTop - kBottom)};
}

std::vector<Vector2> ViewRect() { return {{kLeft, kBottom}, {kRight, kBottom}, {kRight, kTop}, {kLeft, kTop}}; }

// Takes world points, unlike Line and Circle below. Without a stroke colour the layer is left with
// its default stroke settings.
void Polygon(VectorDrawing& d, const std::vector<Vector2>& world, Color fill, std::optional<Color> stroke = {},
             float strokeWidth = 0.008f) {
    std::vector<Vector2> clipped = ArenaGeometry::ClipConvex(world, ViewRect());
    // Fewer than three points left means the shape lies outside the view or only touches it, so
    // there is no area to paint.
    if (clipped.size() < 3) return;
    VectorLayer layer;
    layer.shape = VectorShape::Polygon;
    for (Vector2 p : clipped) layer.points.push_back(ToDrawing(p));
    layer.fill = fill;
    if (stroke) {
        layer.stroke = stroke;
        layer.strokeWidth = strokeWidth;
    }
    d.layers.push_back(std::move(layer));
}

// Both points go through ToDrawing here, so callers pass world coordinates for them, while the
// width is in drawing units.
void Line(VectorDrawing& d, Vector2 a, Vector2 b, Color color, float width) {
    VectorLayer layer;
    layer.shape = VectorShape::Polyline;
    layer.points = {ToDrawing(a), ToDrawing(b)};
    layer.stroke = color;
    layer.strokeWidth = width;
    layer.strokeWidthEnd = width;
    d.layers.push_back(std::move(layer));
}

void Circle(VectorDrawing& d, Vector2 center, float radius, Color fill) {
    VectorLayer layer;
    layer.shape = VectorShape::Circle;
    layer.center = center;
    layer.radius = radius;
    layer.fill = fill;
    d.layers.push_back(std::move(layer));
}

// Horizontal bands from top to bottom, blending two colours. Each band reaches down to the bottom
// and the next covers it, so no seam shows where two bands meet.
void Bands(VectorDrawing& d, float top, float bottom, Color from, Color to, int count) {
    for (int i = 0; i < count; ++i) {
        float t0 = static_cast<float>(i) / static_cast<float>(count);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(count);
        VectorLayer layer;
        layer.shape = VectorShape::Polygon;
        float y0 = top + (bottom - top) * t0;
        layer.points = {{-0.5f, y0}, {0.5f, y0}, {0.5f, bottom}, {-0.5f, bottom}};
        // Each band takes the blend at its own middle. With three bands the steps are 1/6, 1/2 and
        // 5/6, so neither end colour appears unmixed.
        layer.fill = Color::Lerp(from, to, (t0 + t1) * 0.5f);
        d.layers.push_back(std::move(layer));
    }
}

void Sky(VectorDrawing& d, const BackgroundDesc& bg, float horizonV) {
    Bands(d, -0.5f, horizonV, bg.skyTop, bg.skyHorizon, 24);
    // Without a colour for the lower sky both ends of the lower bands are the horizon colour,
    // which leaves that part flat.
    Color below = bg.skyBottom ? *bg.skyBottom : bg.skyHorizon;
    Bands(d, horizonV, 0.5f, bg.skyHorizon, below, 3);
}

void Celestial(VectorDrawing& d, const BackgroundDesc& bg, Vector2 at, float radius) {
    if (bg.celestial == CelestialKind::None) return;
    // The wider, faint disc goes first so that the solid one covers its middle and only a halo
    // shows.
    Circle(d, at, radius * 1.6f, bg.celestialColor.WithAlpha(0.25f));
    Circle(d, at, radius, bg.celestialColor);
}

// The far silhouette: the first layer that stands on the ground, as a soft ridge.
void FarLayer(VectorDrawing& d, const BackgroundDesc& bg) {
    for (const BackgroundLayer& layer : bg.layers) {
        // These kinds have no solid ground outline, so the search moves on to the next layer. The
        // first one that passes is drawn and ends the function.
        if (layer.kind == LayerKind::Stars || layer.kind == LayerKind::Clouds || layer.kind == LayerKind::Aurora ||
            layer.kind == LayerKind::Fog || layer.kind == LayerKind::Planets)
            continue;
        std::vector<Vector2> ridge;
        if (layer.kind == LayerKind::Sea) {
            ridge = {{kLeft, layer.base}, {kRight, layer.base}};
        } else {
            for (float x = kLeft; x <= kRight + 0.1f; x += 4) {
                // The sine is moved into 0 to 1, so the ridge stays between 0.3 and 0.9 of the
                // layer's height above its base. The seed shifts the phase, giving layers with
                // different seeds different ridges.
                float bump = 0.5f + 0.5f * std::sin(x * 0.35f + static_cast<float>(layer.seed));
                ridge.push_back({x, layer.base + layer.height * (0.3f + 0.6f * bump)});
            }
        }
        // Closes the outline along the bottom of the view, from right to left because the ridge
        // ran from left to right.
        ridge.push_back({kRight, kBottom});
        ridge.push_back({kLeft, kBottom});
        Polygon(d, ridge, layer.color);
        return;
    }
}

Color HazardColor(Material m) {
    const MaterialLook& look = LookOf(m);
    switch (m) {
    case Material::Lava: return look.fill;
    case Material::Water: return look.fill;
    case Material::Electric: return look.patternColor;
    case Material::Void: return Color{0.02f, 0.02f, 0.05f, 0.6f};
    default: return look.patternColor;
    }
}

} // namespace

std::shared_ptr<const VectorDrawing> ArenaThumbnail::Build(const ArenaLayout& layout) {
    auto d = std::make_shared<VectorDrawing>();
    const BackgroundDesc& bg = layout.background;
    Sky(*d, bg, ToDrawing({0, bg.horizon}).y);
    Vector2 sun = ToDrawing(bg.celestialPosition);
    // The radius is scaled by the view's width: a radius of 2.4 world units becomes 2.4 / 48 =
    // 0.05.
    Celestial(*d, bg, sun, bg.celestialRadius / (kRight - kLeft));
    FarLayer(*d, bg);

    for (const ArenaPiece& piece : layout.pieces) {
        std::vector<Vector2> outline = piece.Outline();
        if (piece.kind == PieceKind::Kill) {
            // Void zones have no surface to show, so they leave no mark on the picture.
            if (piece.material == Material::Void) continue;
            if (piece.material == Material::Spikes) {
                Polygon(*d, outline, LookOf(Material::Spikes).fill);
                // Five teeth stand on each top edge, at 0.1, 0.3, 0.5, 0.7 and 0.9 of its length,
                // whatever that length is. Each is 0.8 wide and 1 high in world units.
                for (const auto& e : ArenaGeometry::TopEdges(outline))
                    for (float t = 0.1f; t < 1; t += 0.2f) {
                        Vector2 p = e.a + (e.b - e.a) * t;
                        Polygon(*d, {p + Vector2{-0.4f, 0}, p + Vector2{0.4f, 0}, p + Vector2{0, 1}}, HazardColor(piece.material));
                    }
                continue;
            }
            if (piece.material == Material::Electric) {
                // The beam is reduced to one upright line through the middle of the outline, which
                // needs at least one point for the starting value.
                float minX = outline[0].x, maxX = minX;
                for (Vector2 p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                float cx = (minX + maxX) * 0.5f;
                Line(*d, ToDrawing({cx, ArenaGeometry::MinY(outline)}), ToDrawing({cx, ArenaGeometry::MaxY(outline)}),
                     HazardColor(piece.material), 0.012f);
                continue;
            }
            Polygon(*d, outline, HazardColor(piece.material));
            continue;
        }
        MaterialLook look = LookOf(piece);
        Polygon(*d, outline, look.fill, kInk, 0.006f);
        for (const auto& e : ArenaGeometry::TopEdges(outline)) {
            Vector2 a = e.a, b = e.b;
            // Line does no clipping of its own, so edges wholly above or below the view are
            // dropped here and long ones are cut at the sides by the clamp.
            if (std::max(a.y, b.y) < kBottom || std::min(a.y, b.y) > kTop) continue;
            a.x = std::clamp(a.x, kLeft, kRight);
            b.x = std::clamp(b.x, kLeft, kRight);
            // The strip sits a quarter unit under the edge, inside the body, so that it does not
            // cover the ink outline.
            Line(*d, ToDrawing(a + Vector2{0, -0.25f}), ToDrawing(b + Vector2{0, -0.25f}), look.top, 0.012f);
        }
    }
    // The walls come last and so cover pieces that reach into them. With a half width of 20 the
    // right wall runs from 20 to 30 and is clipped at 24; with one beyond 24 nothing of it
    // remains. Taking min and max gives both sides the same corner order.
    for (int side : {-1, 1}) {
        float x = static_cast<float>(side) * layout.bounds.halfWidth;
        float outer = x + static_cast<float>(side) * 10;
        Polygon(*d, {{std::min(x, outer), kBottom}, {std::max(x, outer), kBottom}, {std::max(x, outer), kTop},
                     {std::min(x, outer), kTop}},
                LookOf(layout.bounds.wallMaterial).fill, kInk, 0.006f);
    }
    return d;
}

std::shared_ptr<const MapBackgroundData> ArenaThumbnail::Pictures(const ArenaLayout& layout) {
    const BackgroundDesc& bg = layout.background;
    auto sky = std::make_shared<VectorDrawing>();
    Bands(*sky, -0.5f, 0.5f, bg.skyTop, bg.skyHorizon, 24);
    if (bg.celestial != CelestialKind::None) Celestial(*sky, bg, {0.25f, -0.2f}, 0.09f);

    auto water = std::make_shared<VectorDrawing>();
    Bands(*water, -0.5f, 0.5f, bg.waterColor, Shade(bg.waterColor, 0.55f), 6);
    for (int row = 0; row < 4; ++row) {
        VectorLayer wave;
        wave.shape = VectorShape::Polyline;
        // The four rows lie at -0.35, -0.13, 0.09 and 0.31. Adding the row number to the sine's
        // angle keeps their crests from lining up.
        float y = -0.35f + static_cast<float>(row) * 0.22f;
        for (int i = 0; i <= 12; ++i) {
            float x = -0.5f + static_cast<float>(i) / 12;
            wave.points.push_back({x, y + std::sin(static_cast<float>(i) * 1.6f + static_cast<float>(row)) * 0.02f});
        }
        wave.stroke = Mix(bg.waterColor, Color::White(), 0.45f).WithAlpha(0.7f);
        wave.strokeWidth = wave.strokeWidthEnd = 0.015f;
        water->layers.push_back(std::move(wave));
    }
    return std::make_shared<const MapBackgroundData>(MapBackgroundData{sky, water});
}

} // namespace vf
