/*
 * Draws one frame of the world. Collect resets the statistics, culls against the camera's view and
 * sorts what is left; Draw then lets each remaining renderer append to one canvas and flushes the
 * last batch.
 */
#include "platform/graphics/WorldPass.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/WorldCanvas.h"

namespace vf {

void WorldPass::Collect(const Camera& camera) {
    const std::vector<Renderer*>& all = system_.renderers();
    Bounds2D view = camera.ViewBounds();
    items_.clear();
    stats_ = {};
    stats_.registered = static_cast<int>(all.size());
    for (Renderer* r : all) {
        // Cleared for each renderer here and set again in Draw, so a culled one reads as not
        // visible.
        r->visible_ = false;
        if (!r->WorldBounds().Overlaps(view)) {
            ++stats_.culled;
            continue;
        }
        items_.push_back({r->sortingLayerOrder, r->sortingOrder, r->transform()->position().z, r->InstanceId(), r});
    }
    // A total order (the serial breaks every tie), so the result does not depend on the list order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Later items cover earlier ones. Within a layer and order, larger z goes first, so z 1
        // ends up on top of z 5.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    ordered_.clear();
    for (const Item& item : items_) ordered_.push_back(item.renderer);
}

void WorldPass::Draw(GraphicsDevice& device) {
    Camera* camera = system_.MainCamera();
    if (!camera) {
        stats_ = {};
        stats_.registered = static_cast<int>(system_.renderers().size());
        for (Renderer* r : system_.renderers()) r->visible_ = false;
        return;
    }
    Collect(*camera);
    mesh_.Clear();
    WorldCanvas canvas(&device, mesh_, *camera, stats_);
    for (Renderer* r : ordered_) {
        r->visible_ = true;
        r->Draw(canvas);
        ++stats_.drawn;
    }
    // Shapes added after the last text are still in the mesh and would not appear without this.
    canvas.Flush();
}

} // namespace vf
