// The render pass (order 100) that draws the interface: every enabled root canvas in sortingOrder,
// each hierarchy laid out and drawn front to back through one batch, so a menu costs a few draw calls
// and steady frames allocate nothing; then the focus rings over it all. The event system owns it and
// adds it to the render system.
#pragma once

#include <array>

#include "platform/graphics/RenderPass.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/UiBatch.h"

namespace vf {

class EventSystem;

class UiRenderPass final : public RenderPass {
public:
    static constexpr int kOrder = 100;

    explicit UiRenderPass(EventSystem& events) : events_(events) {}

    int Order() const override { return kOrder; }
    void Draw(GraphicsDevice& device) override;

    // Draw calls of the last frame.
    const UiBatchStats& stats() const { return stats_; }

private:
    EventSystem& events_;
    CanvasWalk walk_;
    UiBatch batch_;
    UiBatchStats stats_;
    struct RingNode {
        UiNode node;
        Color color;
    };
    std::array<RingNode, 3> ringNodes_{}; // one per focus slot at most
};

} // namespace vf
