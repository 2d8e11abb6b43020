/*
 * Turns a layout group's preferred size into the sizeDelta that yields it under the rect's
 * anchors.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace vf {

void ContentSizeFitter::Fit(RectTransform& rect, const LayoutGroup* layout, const Rect& parentArea) const {
    if (!layout) return;
    Vector2 preferred = layout->PreferredSize();
    Vector2 delta = rect.sizeDelta();
    Vector2 anchorSpan = rect.anchorMax() - rect.anchorMin();
    // sizeDelta adds to the anchored span: preferred 300 in a parent 400 wide with anchors 0 to
    // 0.5 gives 300 - 200 = 100.
    if (horizontalFit == FitMode::PreferredSize) delta.x = preferred.x - parentArea.width * anchorSpan.x;
    if (verticalFit == FitMode::PreferredSize) delta.y = preferred.y - parentArea.height * anchorSpan.y;
    if (delta != rect.sizeDelta()) rect.SetSizeDelta(delta);
}

} // namespace vf
