/*
 * Keeps a set of jagged polylines between two points and swaps them for new random ones whenever a
 * countdown runs out. Update counts down and rerolls; Draw strokes the stored paths and rerolls by
 * itself only when it comes before the first roll.
 */
#include "arenas/ElectricArcRenderer.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/WorldCanvas.h"
#include "platform/render/Tessellator.h"

namespace vf {

void ElectricArcRenderer::Reroll() {
    RandomSource& random = RenderSystem::Of(Runtime::Current()).effectsRandom();
    Vector2 d = to - from;
    Vector2 side = Vector2{-d.y, d.x}.Normalized();
    // One step per 0.35 units: the default length of 4 gives 11 steps, so 10 displaced points
    // between the fixed ends.
    int steps = std::clamp(static_cast<int>(d.Magnitude() / 0.35f), 3, 60);
    // At least one path is made, so an empty paths_ means only that nothing was rolled yet.
    paths_.assign(static_cast<size_t>(std::max(arcs, 1)), {});
    for (auto& path : paths_) {
        path.push_back(from);
        for (int i = 1; i < steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            path.push_back(from + d * t + side * random.Range(-jitter, jitter));
        }
        path.push_back(to);
    }
}

void ElectricArcRenderer::Update() {
    untilNext_ -= Runtime::Current().deltaTime();
    if (untilNext_ > 0 && !paths_.empty()) return;
    untilNext_ = interval;
    Reroll();
}

Bounds2D ElectricArcRenderer::WorldBounds() const {
    Bounds2D local;
    local.Encapsulate(from);
    local.Encapsulate(to);
    local.Expand(jitter + width * 4);
    return TransformBounds(LocalToWorld(), local);
}

void ElectricArcRenderer::Draw(WorldCanvas& canvas) {
    if (paths_.empty()) Reroll();
    Affine2D xf = canvas.worldToDevice() * LocalToWorld();
    for (const auto& path : paths_) {
        Tessellator::StrokePolyline(canvas.mesh(), xf, path, false, width * 5, width * 5, glow);
        Tessellator::StrokePolyline(canvas.mesh(), xf, path, false, width, width, core);
    }
}

} // namespace vf
