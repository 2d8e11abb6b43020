// Draws a fixed list of filled and stroked shapes in its object's local units: arena pieces with
// their shading and trim, decorations, background silhouettes. The builders fill it once; drawing
// only tessellates the list, and the bounds are kept as shapes are added.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace vf {

struct Mesh2D;
struct Affine2D;

class SceneryRenderer : public Renderer {
public:
    void AddPolygon(std::vector<Vector2> points, Color fill);
    // Colours run from the polygon's highest point to its lowest.
    void AddGradientPolygon(std::vector<Vector2> points, Color top, Color bottom);
    void AddLine(std::vector<Vector2> points, float width, Color color, bool closed = false, float endWidth = -1);
    void AddCircle(Vector2 center, float radius, Color fill);
    void AddEllipse(Vector2 center, Vector2 radii, Color fill);
    void AddCapsule(Vector2 from, Vector2 to, float radius, Color fill);
    void AddRing(Vector2 center, float radius, float width, Color color);
    // A soft round glow, brightest in the middle and fading smoothly to nothing at the radius.
    void AddGlow(Vector2 center, float radius, Color color);

    int shapeCount() const { return static_cast<int>(items_.size()); }
    Bounds2D LocalBounds() const { return local_; }

    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;

private:
    enum class Kind { Polygon, Line, Ellipse, Capsule, Ring, Glow };
    struct Item {
        Kind kind;
        std::vector<Vector2> points;
        Vector2 center, radii;
        Color color, bottom;
        float width = 0, endWidth = 0;
        bool closed = false;
    };
    void Grow(Vector2 p, float margin = 0);
    static void DrawGlow(Mesh2D& mesh, const Affine2D& xf, Vector2 center, float radius, Color color);

    std::vector<Item> items_;
    Bounds2D local_;
};

} // namespace vf
