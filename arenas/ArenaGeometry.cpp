/*
 * Computes areas, containment, clipped outlines, spans and upward edges of polygons given as point
 * lists whose last point joins back to the first. ClipAbove and ClipBelow share one horizontal
 * clipper, while ClipConvex applies the same idea once per edge of the clip outline. Nothing is
 * kept between calls. Winding matters to the sign of SignedArea, to TopEdges and to the clip
 * outline of ClipConvex.
 */
#include "arenas/ArenaGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vf::ArenaGeometry {
namespace {

// Sutherland-Hodgman against one horizontal line; a concave polygon may come back with zero-width
// joins along the line, which draw as nothing.
std::vector<Vector2> ClipHorizontal(const std::vector<Vector2>& polygon, float y, bool keepAbove) {
    std::vector<Vector2> out;
    auto inside = [&](Vector2 p) { return keepAbove ? p.y >= y : p.y <= y; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        // The ends lie on different sides here, so b.y - a.y is not zero. With y = 0, an edge from
        // (0, -1) to (4, 3) gives t = 0.25 and adds (1, 0).
        if (ina != inb) {
            float t = (y - a.y) / (b.y - a.y);
            out.push_back({a.x + (b.x - a.x) * t, y});
        }
    }
    return out.size() >= 3 ? out : std::vector<Vector2>{};
}

} // namespace

float SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

bool Contains(const std::vector<Vector2>& polygon, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        Vector2 a = polygon[i], b = polygon[j];
        // Flips for each edge crossed to the right of p. Testing both ends with > counts a shared
        // vertex once and skips horizontal edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::vector<Vector2> ClipAbove(const std::vector<Vector2>& polygon, float minY) {
    return ClipHorizontal(polygon, minY, true);
}

std::vector<Vector2> ClipBelow(const std::vector<Vector2>& polygon, float maxY) {
    return ClipHorizontal(polygon, maxY, false);
}

std::vector<Vector2> ClipConvex(const std::vector<Vector2>& polygon, const std::vector<Vector2>& convexClip) {
    std::vector<Vector2> out = polygon;
    for (size_t e = 0; e < convexClip.size() && out.size() >= 3; ++e) {
        Vector2 p = convexClip[e], q = convexClip[(e + 1) % convexClip.size()];
        // Positive to the left of the line from p to q, which is the inside only while the clip
        // outline runs counter-clockwise.
        auto side = [&](Vector2 v) { return (q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x); };
        std::vector<Vector2> in = std::move(out);
        out.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            Vector2 a = in[i], b = in[(i + 1) % in.size()];
            float sa = side(a), sb = side(b);
            if (sa >= 0) out.push_back(a);
            if ((sa >= 0) != (sb >= 0)) out.push_back(a + (b - a) * (sa / (sa - sb)));
        }
    }
    return out.size() >= 3 ? out : std::vector<Vector2>{};
}

std::vector<std::pair<float, float>> Spans(const std::vector<Vector2>& polygon, float y) {
    std::vector<float> xs;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if ((a.y > y) != (b.y > y)) xs.push_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<float, float>> spans;
    // A closed outline crosses the line an even number of times, so the sorted crossings pair up:
    // 0, 1, 3, 4 become (0, 1) and (3, 4).
    for (size_t i = 0; i + 1 < xs.size(); i += 2) spans.push_back({xs[i], xs[i + 1]});
    return spans;
}

std::vector<Segment> TopEdges(const std::vector<Vector2>& polygon, float minNormalY) {
    std::vector<Segment> edges;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        Vector2 d = b - a;
        float length = d.Magnitude();
        // Repeated points have no direction, and their zero length would spoil the division below.
        if (length < 1e-4f) continue;
        // Outside of a counter-clockwise outline is to the right of each edge.
        Vector2 normal{d.y / length, -d.x / length};
        if (normal.y > minNormalY) edges.push_back({a, b});
    }
    return edges;
}

float MinY(const std::vector<Vector2>& polygon) {
    // An empty polygon returns this infinity unchanged; MaxY returns the negative one.
    float y = std::numeric_limits<float>::infinity();
    for (Vector2 p : polygon) y = std::min(y, p.y);
    return y;
}

float MaxY(const std::vector<Vector2>& polygon) {
    float y = -std::numeric_limits<float>::infinity();
    for (Vector2 p : polygon) y = std::max(y, p.y);
    return y;
}

} // namespace vf::ArenaGeometry
