/*
 * Strokes the focus ring as two rounded bands around a control's rect, both through the node's own
 * transform, so the ring follows the control as drawn.
 */
#include "platform/ui/FocusRing.h"

#include <cmath>

#include "platform/render/Tessellator.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBatch.h"

namespace vf {

void FocusRing::Draw(UiBatch& batch, const UiNode& node, Color color, const FocusRingStyle& style, double seconds) {
    const Rect& r = node.localRect;
    if (r.IsEmpty()) return;
    float corner = 0;
    if (const auto* image = dynamic_cast<const Image*>(node.graphic)) corner = image->cornerRadius;
    // The band's centre line, gap + half its width outside the control.
    const float out = style.gap + 0.5f * style.width;
    const Rect band{r.x - out, r.y - out, r.width + 2 * out, r.height + 2 * out};
    // With the default style out is 5 + 3 = 8, so a corner of 12 gives a radius of 20 about the
    // same centre.
    const float radius = corner > 0 ? corner + out : 0.5f * out;
    const Affine2D toDevice = UiBatch::kScreenToDevice * node.drawToScreen;
    const float wave = 0.5f + 0.5f * static_cast<float>(std::cos(seconds * 2 * kPi));
    Color fill = color;
    fill.a *= 1 - style.breathe * (1 - wave);
    // The edge goes first and is wider by edgeWidth on both sides, so the fill drawn over it
    // leaves only its rims.
    Tessellator::StrokeRoundedRect(batch.mesh(), toDevice, band, radius, style.width + 2 * style.edgeWidth, style.edge);
    Tessellator::StrokeRoundedRect(batch.mesh(), toDevice, band, radius, style.width, fill);
}

} // namespace vf
