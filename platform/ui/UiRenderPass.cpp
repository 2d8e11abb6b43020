#include "platform/ui/UiRenderPass.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace vf {

void UiRenderPass::Draw(GraphicsDevice& device) {
    batch_.Begin(device);
    for (Canvas* canvas : events_.SortedCanvases()) {
        walk_.Build(*canvas);
        for (const UiNode& node : walk_.nodes()) {
            if (!node.graphic || node.alpha <= 0) continue;
            if (node.clipped && node.drawClip.IsEmpty()) continue;
            batch_.SetClip(node.clipped ? &node.drawClip : nullptr);
            node.graphic->Draw(batch_, node);
        }
    }
    batch_.End();
    stats_ = batch_.stats();
}

} // namespace vf
