/*
 * Turns a label's settings into a TextStyle and hands it to the batch. Only the anchor point goes
 * through the full transform; font size, wrap width, outline and shadow offset are multiplied by
 * its mean scale.
 */
#include "platform/ui/Text.h"

#include "platform/render/TextStyle.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/UiBatch.h"

namespace vf {

void Text::Draw(UiBatch& batch, const UiNode& node) const {
    if (text.empty()) return;
    const Rect& r = node.localRect;
    // Alignments are numbered row by row from the top left, so value 5 gives column 2, row 1:
    // right, middle.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    Vector2 fraction = AnchorFraction(alignment);
    Vector2 anchor = node.drawToScreen.Apply({r.x + r.width * fraction.x, r.y + r.height * fraction.y});
    float scale = node.drawToScreen.MeanScale();

    TextStyle style;
    style.size = fontSize * scale;
    style.color = FinalColor(node.alpha);
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    style.valign = row == 0 ? TextVAlign::Top : row == 1 ? TextVAlign::Middle : TextVAlign::Bottom;
    style.bold = bold;
    // Zero stands for no wrapping.
    style.maxWidth = wrap ? r.width * scale : 0;
    style.outline = outlineWidth * scale;
    style.outlineColor = outlineColor * tint();
    style.outlineColor.a *= node.alpha;
    // The device measures down the screen.
    style.shadowOffset = Vector2{shadowOffset.x, -shadowOffset.y} * scale;
    style.shadowColor = shadowColor.WithAlpha(shadowColor.a * node.alpha);
    batch.DrawText(text, anchor, style);
}

} // namespace vf
