/*
 * Draws a pool in layers: a slower wave behind, the shaded body, a flat deep part when needed and
 * the crest line. Surface writes each wave into points_ and Draw appends bottom corners to close
 * it, so points_ holds only the latest shape. The motion depends on nothing but game time, speed
 * and phase.
 */
#include "arenas/LiquidRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"

namespace vf {
namespace {
constexpr float kShadingDepth = 6;
} // namespace

Bounds2D LiquidRenderer::WorldBounds() const {
    // The back wave peaks highest, at 0.9 + 0.8 = 1.7 amplitudes, so 2 covers it.
    Bounds2D local{{-width * 0.5f, -depth}, {width * 0.5f, amplitude * 2 + lineWidth}};
    return TransformBounds(LocalToWorld(), local);
}

void LiquidRenderer::Surface(float t, float amplitudeScale, float phaseShift, float lift) {
    int segments = std::clamp(static_cast<int>(width / 0.4f), 4, 400);
    points_.clear();
    float k = 2 * kPi / std::max(wavelength, 0.1f);
    for (int i = 0; i <= segments; ++i) {
        float x = -width * 0.5f + width * static_cast<float>(i) / static_cast<float>(segments);
        // The weights add up to 1, keeping y within -1 to 1; the two sines travel in opposite
        // directions.
        float y = std::sin(k * x + t + phaseShift) * 0.7f + std::sin(k * 0.43f * x - t * 0.6f + phaseShift) * 0.3f;
        points_.push_back({x, lift + y * amplitude * amplitudeScale});
    }
}

void LiquidRenderer::Draw(WorldCanvas& canvas) {
    Affine2D xf = canvas.worldToDevice() * LocalToWorld();
    Mesh2D& mesh = canvas.mesh();
    auto* runtime = Runtime::CurrentOrNull();
    float t = (runtime ? static_cast<float>(runtime->time()) : 0.0f) * speed * 2 * kPi + phase;

    Surface(t * 0.7f, 0.8f, 1.7f, amplitude * 0.9f);
    points_.push_back({width * 0.5f, -depth});
    points_.push_back({-width * 0.5f, -depth});
    Tessellator::FillPolygon(mesh, xf, points_, backWave);

    // The colour deepens over the first metres, then stays.
    float band = std::min(depth, kShadingDepth);
    Surface(t, 1, 0, 0);
    // Copied before the bottom corners join, so the stroke follows only the surface.
    std::vector<Vector2> crest = points_;
    points_.push_back({width * 0.5f, -band});
    points_.push_back({-width * 0.5f, -band});
    Tessellator::FillPolygonGradient(mesh, xf, points_, shallow, deep);
    if (depth > band) {
        Vector2 below[4] = {{-width * 0.5f, -band + 0.02f}, {width * 0.5f, -band + 0.02f}, {width * 0.5f, -depth},
                            {-width * 0.5f, -depth}};
        Tessellator::FillPolygon(mesh, xf, below, deep);
    }
    Tessellator::StrokePolyline(mesh, xf, crest, false, lineWidth, lineWidth, surface);
}

} // namespace vf
