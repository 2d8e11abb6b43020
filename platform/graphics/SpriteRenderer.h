// Draws one sprite: a built-in shape or a shared vector drawing, placed by the object's world
// transform (position, rotation, scale) and tinted by `color`. Fighters' limbs, arena props,
// health bars and pickups are all sprites; game code changes their colour and alpha constantly.
//
// Units: every size is in object-local world units (before the object's scale), y up, centred on
// the object's origin plus `offset`. Outlines are centred on the shape's edge and fade with the
// sprite's alpha.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace vf {

class VectorDrawing;

enum class SpriteShape {
    Box,     // size, cornerRadius (0 = sharp corners)
    Circle,  // radius
    Ellipse, // size = the full width and height
    Capsule, // capsuleStart, capsuleEnd, radius
    Polygon, // points: simple (no self-crossings), convex or concave
    Ring,    // radius = outer radius, ringWidth inward
    Drawing, // drawing scaled to size (1 x 1 by default)
};

class SpriteRenderer : public Renderer {
public:
    SpriteShape shape = SpriteShape::Box;
    Color color = Color::White();
    Vector2 offset;               // shape centre in local units
    Vector2 size{1, 1};           // box, ellipse, drawing
    float cornerRadius = 0;       // box
    float radius = 0.5f;          // circle, capsule, ring
    float ringWidth = 0.1f;       // ring
    Vector2 capsuleStart{0, -0.5f}, capsuleEnd{0, 0.5f};
    std::vector<Vector2> points;  // polygon
    std::shared_ptr<const VectorDrawing> drawing;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;       // local units; none when 0
    bool flipX = false;           // mirrors about the object's vertical axis
    bool flipY = false;

    void SetBox(Vector2 boxSize, float corner = 0);
    void SetCircle(float circleRadius);
    void SetEllipse(Vector2 fullSize);
    void SetCapsule(Vector2 start, Vector2 end, float capsuleRadius);
    void SetPolygon(std::vector<Vector2> polygon);
    void SetRing(float outerRadius, float width);
    void SetDrawing(std::shared_ptr<const VectorDrawing> picture, Vector2 drawingSize = {1, 1});

    // The shape's box in local units (offset included, flips and outline not).
    Bounds2D LocalBounds() const;
    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;
};

} // namespace vf
