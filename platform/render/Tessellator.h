// Turns shapes into anti-aliased triangle meshes (appended to a Mesh2D) for GraphicsDevice::DrawMesh.
// Sprite renderers, UI widgets and vector drawings call it every frame with an Affine2D that maps
// their shape coordinates to logical pixels.
//
// Anti-aliasing is feathering: each edge gets a ring one output pixel wide fading to alpha 0, centred
// on the true edge, computed after the affine so it stays one pixel wide under any scale, rotation,
// squash or flip. Stroke widths are in shape units and scale by the affine's mean scale, so a squashed
// drawing keeps even line widths. Strokes thinner than a pixel are drawn one pixel wide and fainter.
// Degenerate input (non-positive or NaN sizes, too few points, a collapsing affine) adds nothing.
// Scratch buffers are reused per thread: once meshes have grown, tessellating does not allocate.
#pragma once

#include <span>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/Rect.h"

namespace vf {

enum class LineJoin { Round, Miter }; // a miter sharper than the limit becomes a bevel
enum class LineCap { Round, Butt };

struct StrokeStyle {
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    float miterLimit = 4.0f; // longest miter, in half line widths
};

namespace Tessellator {

// Output pixels per logical pixel. GraphicsDevice sets it every frame from its letterbox scale so the
// feather and curve smoothness follow the real screen; it is 1 until a device exists.
void SetPixelDensity(float outputPixelsPerLogicalPixel);
float PixelDensity();

void FillRect(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, Color color);
// Colours run from the shape's top edge on screen to its bottom edge (skies, shading).
void FillRectGradient(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, Color top, Color bottom);
void FillRoundedRect(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, float cornerRadius, Color color);
void StrokeRoundedRect(Mesh2D& mesh, const Affine2D& xf, const Rect& rect, float cornerRadius, float width,
                       Color color);

void FillCircle(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, Color color);
void FillEllipse(Mesh2D& mesh, const Affine2D& xf, Vector2 center, Vector2 radii, Color color);
// A disc whose colour changes smoothly with the distance from its centre: rings[0] at the centre,
// the last at the rim, the others evenly between, blended across each ring (no steps). Glows.
void FillRadialGradient(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, std::span<const Color> rings);
// A ring centred on the circle: it covers radius - width/2 to radius + width/2.
void StrokeCircle(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, float width, Color color);
void StrokeEllipse(Mesh2D& mesh, const Affine2D& xf, Vector2 center, Vector2 radii, float width, Color color);
// Angles in degrees from +x towards +y (the Affine2D::Rotation sense), drawn from start to end.
void StrokeArc(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, float startDegrees,
               float endDegrees, float width, Color color, LineCap cap = LineCap::Round);
// The set of points within radius of the segment a-b.
void FillCapsule(Mesh2D& mesh, const Affine2D& xf, Vector2 a, Vector2 b, float radius, Color color);
void StrokeCapsule(Mesh2D& mesh, const Affine2D& xf, Vector2 a, Vector2 b, float radius, float width, Color color);

// Simple polygon (no self-crossings), convex or concave, either winding.
void FillPolygon(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> points, Color color);
void FillPolygonGradient(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> points, Color top,
                         Color bottom);

// Line through the points; the width changes linearly with distance along it from widthStart to
// widthEnd. Closed lines join the last point back to the first and have no caps.
void StrokePolyline(Mesh2D& mesh, const Affine2D& xf, std::span<const Vector2> points, bool closed,
                    float widthStart, float widthEnd, Color color, const StrokeStyle& style = {});

} // namespace Tessellator
} // namespace vf
