/*
 * Splits a simple polygon outline into convex pieces of limited corner count. The outline is
 * cleaned of needless corners, checked, turned counter-clockwise, cut into triangles by ear
 * clipping, and the triangles are then merged greedily. Until the end, pieces are lists of indices
 * into the cleaned outline, so shared edges are found by comparing integers. On failure the result
 * is false and pieces is empty.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>

namespace vf {
namespace {

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise order.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so a corner lying on
// the cut prevents an ear.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Strict signs on both tests: segments that merely touch or lie along each other do not count as
// crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfIntersecting(const std::vector<Vector2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// The small tolerance lets nearly straight corners pass despite rounding.
bool Convex(const std::vector<int>& piece, const std::vector<Vector2>& p) {
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[piece[i]], p[piece[(i + 1) % n]], p[piece[(i + 2) % n]]) < -1e-7f) return false;
    return true;
}

// Joins two pieces over a shared edge when the result stays convex and small enough.
bool TryMerge(std::vector<int>& a, const std::vector<int>& b, const std::vector<Vector2>& p, int maxVertices) {
    // The two corners of the shared edge are in both pieces but count once: two triangles give 3 +
    // 3 - 2 = 4.
    if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        int from = a[i], to = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (b[j] != to || b[(j + 1) % b.size()] != from) continue;
            // a: ... from | to ...; b runs to -> from; splice b's other corners between them.
            std::vector<int> merged(a.begin(), a.begin() + static_cast<long>(i) + 1);
            // For a square cut into a = {3,0,1} and b = {1,2,3}, the shared edge is 1 to 3, and
            // adding corner 2 gives {3,0,1,2}.
            for (size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            merged.insert(merged.end(), a.begin() + static_cast<long>(i) + 1, a.end());
            if (!Convex(merged, p)) return false;
            a = std::move(merged);
            return true;
        }
    }
    return false;
}

} // namespace

bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices, std::vector<std::vector<Vector2>>& pieces) {
    pieces.clear();
    maxVertices = std::max(3, maxVertices);
    // Drop repeated and collinear corners.
    std::vector<Vector2> p;
    for (const Vector2& v : outline)
        if (p.empty() || (v - p.back()).SqrMagnitude() > 1e-10f) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= 1e-10f) p.pop_back();
    // Removing a corner can make its neighbours collinear, so passes repeat until one removes
    // nothing.
    for (bool removed = true; removed && p.size() >= 3;) {
        removed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t prev = (i + p.size() - 1) % p.size(), next = (i + 1) % p.size();
            if (std::fabs(Cross(p[prev], p[i], p[next])) <= 1e-9f) {
                p.erase(p.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    if (p.size() < 3 || std::fabs(SignedArea(p)) <= 1e-9f || SelfIntersecting(p)) return false;
    // The ear and convexity tests below rely on counter-clockwise order.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());

    // Ear clipping into triangles.
    std::vector<std::vector<int>> parts;
    std::vector<int> remaining(p.size());
    for (size_t i = 0; i < p.size(); ++i) remaining[i] = static_cast<int>(i);
    // Each clip takes off one corner, so five corners give two ears plus the remaining triangle.
    while (remaining.size() > 3) {
        bool clipped = false;
        size_t n = remaining.size();
        for (size_t i = 0; i < n && !clipped; ++i) {
            int a = remaining[(i + n - 1) % n], b = remaining[i], c = remaining[(i + 1) % n];
            if (Cross(p[a], p[b], p[c]) <= 0) continue;
            bool ear = true;
            for (int other : remaining)
                if (other != a && other != b && other != c && InsideTriangle(p[other], p[a], p[b], p[c])) {
                    ear = false;
                    break;
                }
            if (!ear) continue;
            parts.push_back({a, b, c});
            remaining.erase(remaining.begin() + static_cast<long>(i));
            clipped = true;
        }
        // Without an ear the loop could never shrink the outline, so it gives up.
        if (!clipped) return false;
    }
    parts.push_back(remaining);

    // Merge neighbouring pieces while they stay convex.
    for (bool merged = true; merged;) {
        // Every merge restarts the search, since the grown piece may now fit one passed over
        // earlier. With maxVertices at 3 nothing merges.
        merged = false;
        for (size_t i = 0; i < parts.size() && !merged; ++i)
            for (size_t j = i + 1; j < parts.size() && !merged; ++j)
                if (TryMerge(parts[i], parts[j], p, maxVertices)) {
                    parts.erase(parts.begin() + static_cast<long>(j));
                    merged = true;
                }
    }
    for (const auto& part : parts) {
        auto& piece = pieces.emplace_back();
        for (int index : part) piece.push_back(p[index]);
    }
    return true;
}

} // namespace vf
