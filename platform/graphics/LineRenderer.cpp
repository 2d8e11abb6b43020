#include "platform/graphics/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "platform/core/Log.h"
#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"

namespace vf {

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: position " + std::to_string(index) + " is out of range (" +
                     std::to_string(positionCount()) + " positions)");
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

Bounds2D LineRenderer::WorldBounds() const {
    Bounds2D b;
    for (const Vector3& p : positions) b.Encapsulate(p.xy());
    b.Expand(0.5f * std::max(std::fabs(startWidth), std::fabs(endWidth)));
    return useWorldSpace ? b : TransformBounds(LocalToWorld(), b);
}

void LineRenderer::Draw(WorldCanvas& canvas) {
    if (positions.size() < 2 || !(startColor.a > 0 || endColor.a > 0)) return;
    Affine2D toDevice = useWorldSpace ? canvas.worldToDevice() : canvas.worldToDevice() * LocalToWorld();
    // The stroke is built in device pixels so the colour gradient can be laid along it afterwards.
    points_.clear();
    for (const Vector3& p : positions) points_.push_back(toDevice.Apply(p.xy()));
    if (loop) points_.push_back(points_.front());
    lengths_.clear();
    float total = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += Vector2::Distance(points_[i - 1], points_[i]);
        lengths_.push_back(total);
    }
    float widthScale = toDevice.MeanScale();

    StrokeStyle style;
    style.join = roundCapsAndJoins ? LineJoin::Round : LineJoin::Miter;
    style.cap = roundCapsAndJoins ? LineCap::Round : LineCap::Butt;
    Mesh2D& mesh = canvas.mesh();
    size_t first = mesh.vertices.size();
    // A loop is drawn as a closed line of the original points; points_ repeats the first only for
    // the distances below.
    std::span<const Vector2> line(points_.data(), loop ? points_.size() - 1 : points_.size());
    bool gradient = !(startColor == endColor);
    Tessellator::StrokePolyline(mesh, Affine2D::Identity(), line, loop, startWidth * widthScale, endWidth * widthScale,
                                gradient ? Color::White() : startColor, style);
    if (!gradient || !(total > 0)) return;

    // Each new vertex takes the colour of the nearest point of the line; the stroke's own alpha
    // (edge feathering, thin-line fading) is kept as a factor.
    for (size_t v = first; v < mesh.vertices.size(); ++v) {
        Vertex2D& vertex = mesh.vertices[v];
        Vector2 p{vertex.x, vertex.y};
        float best = std::numeric_limits<float>::infinity(), along = 0;
        for (size_t i = 0; i + 1 < points_.size(); ++i) {
            Vector2 a = points_[i], ab = points_[i + 1] - a;
            float len2 = ab.SqrMagnitude();
            float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
            float d = (a + ab * t - p).SqrMagnitude();
            if (d < best) {
                best = d;
                along = lengths_[i] + (lengths_[i + 1] - lengths_[i]) * t;
            }
        }
        Color c = Color::Lerp(startColor, endColor, along / total);
        c.a *= vertex.color.a;
        vertex.color = c;
    }
}

} // namespace vf
