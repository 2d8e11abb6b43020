// The render pass (order 0) that draws the world as the main camera sees it: it collects the
// visible renderers, sorts them into draw order and tessellates them into one reused mesh, drawn
// in as few DrawMesh calls as the interleaving with world text allows. Owned by the render system.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/RenderPass.h"
#include "platform/graphics/RenderStats.h"
#include "platform/render/Mesh2D.h"

namespace vf {

class Camera;
class Renderer;
class RenderSystem;

class WorldPass final : public RenderPass {
public:
    explicit WorldPass(RenderSystem& system) : system_(system) {}

    int Order() const override { return 0; }
    void Draw(GraphicsDevice& device) override;

    // Culls and sorts the registered renderers for this camera; the result is drawOrder().
    void Collect(const Camera& camera);
    const std::vector<Renderer*>& drawOrder() const { return ordered_; }
    const RenderStats& stats() const { return stats_; }

private:
    struct Item {
        int layer;
        int order;
        float z;
        uint32_t serial;
        Renderer* renderer;
    };

    RenderSystem& system_;
    std::vector<Item> items_;
    std::vector<Renderer*> ordered_;
    Mesh2D mesh_;
    RenderStats stats_;
};

} // namespace vf
