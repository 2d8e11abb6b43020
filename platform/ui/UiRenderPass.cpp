/*
 * Walks the sorted canvases, draws their visible graphics through one batch, notes the focused
 * nodes on the way and draws their rings last. The batch counters are copied after End, whose
 * final flush can still add to them.
 */
#include "platform/ui/UiRenderPass.h"

#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"

namespace vf {

void UiRenderPass::Draw(GraphicsDevice& device) {
    const FocusNavigator& navigator = events_.navigator();
    const auto& rings = navigator.rings();
    size_t ringed = 0;
    batch_.Begin(device);
    for (Canvas* canvas : events_.SortedCanvases()) {
        walk_.Build(*canvas);
        for (const UiNode& node : walk_.nodes()) {
            // Matched before the visibility checks, so a focused object without a graphic still
            // gets its ring; the size check keeps ringed within the array.
            for (size_t r = 0; r < rings.size() && ringed < ringNodes_.size(); ++r)
                if (rings[r].object == node.object) {
                    // The node is copied because walk_ is rebuilt for the next canvas.
                    ringNodes_[ringed] = {node, navigator.style.colors[static_cast<size_t>(rings[r].slot)]};
                    ++ringed;
                }
            if (!node.graphic || node.alpha <= 0) continue;
            if (node.clipped && node.drawClip.IsEmpty()) continue;
            batch_.SetClip(node.clipped ? &node.drawClip : nullptr);
            node.graphic->Draw(batch_, node);
        }
    }
    // The rings go over everything, unclipped, so a control at the edge of a list still shows its own.
    batch_.SetClip(nullptr);
    for (size_t r = 0; r < ringed; ++r) {
        Color color = ringNodes_[r].color;
        color.a *= ringNodes_[r].node.alpha;
        FocusRing::Draw(batch_, ringNodes_[r].node, color, navigator.style, Runtime::Current().unscaledTime());
    }
    batch_.End();
    stats_ = batch_.stats();
}

} // namespace vf
