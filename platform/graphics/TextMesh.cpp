/*
 * Sizes and places world text. WorldBounds estimates a box from the character and line counts,
 * while Draw converts the same em size to pixels and hands the string to the canvas, which draws
 * it at the object's projected position. Both split the anchor into a column and a row, so box and
 * text stay aligned.
 */
#include "platform/graphics/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/graphics/WorldCanvas.h"
#include "platform/render/TextStyle.h"

namespace vf {
namespace {

// Generous per-character width and line height in ems, so culling never drops visible text.
constexpr float kCharWidthEm = 0.7f;
constexpr float kLineHeightEm = 1.3f;

// Relies on the anchors being numbered row by row in threes, from the upper left: value 5 is
// column 2, row 1, the middle right.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

} // namespace

Bounds2D TextMesh::WorldBounds() const {
    if (text.empty()) return {};
    int lines = 1, longest = 0, current = 0;
    for (char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Count code points, not bytes, for UTF-8.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    // "Hi" over "all" has 2 lines and a longest line of 3; at em 0.5 the box is 1.05 wide and 1.3
    // high.
    float em = std::fabs(characterSize * transform()->lossyScale().y);
    Vector2 size{static_cast<float>(longest) * kCharWidthEm * em, static_cast<float>(lines) * kLineHeightEm * em};
    Vector2 p = transform()->position().xy();
    // The anchor's share of the box: left/upper rows start at the position and grow right/down.
    float left = p.x - size.x * 0.5f * static_cast<float>(Column(anchor));
    float top = p.y + size.y * 0.5f * static_cast<float>(Row(anchor));
    return {{left, top - size.y}, {left + size.x, top}};
}

void TextMesh::Draw(WorldCanvas& canvas) {
    if (text.empty() || !(color.a > 0)) return;
    float ppu = canvas.pixelsPerUnit();
    TextStyle style;
    // The absolute value keeps the text size positive when the object has a negative y scale.
    style.size = std::fabs(characterSize * transform()->lossyScale().y) * ppu;
    style.color = color;
    style.align = Column(anchor) == 0 ? TextAlign::Left : Column(anchor) == 1 ? TextAlign::Center : TextAlign::Right;
    style.valign = Row(anchor) == 0 ? TextVAlign::Top : Row(anchor) == 1 ? TextVAlign::Middle : TextVAlign::Bottom;
    style.bold = bold;
    if (outlineWidth > 0) {
        style.outline = outlineWidth * ppu;
        style.outlineColor = outlineColor.WithAlpha(outlineColor.a * color.a);
    }
    canvas.DrawText(text, canvas.worldToDevice().Apply(transform()->position().xy()), style);
}

} // namespace vf
