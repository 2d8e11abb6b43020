// How a piece of text is drawn by GraphicsDevice::DrawText: size, colour, alignment, wrapping and the
// optional outline and drop shadow that titles use. Plain values, filled in by UI and HUD code.
#pragma once

#include <cstddef>

#include "platform/core/Math.h"

namespace vf {

enum class TextAlign { Left, Center, Right };     // where the anchor is horizontally, and how wrapped lines line up
enum class TextVAlign { Top, Middle, Bottom };    // where the anchor is vertically

struct TextStyle {
    float size = 24;  // em size in logical pixels
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool bold = false;
    float maxWidth = 0; // wrap lines longer than this (logical pixels) when > 0; '\n' always breaks
    float outline = 0;  // outline thickness in logical pixels, none when 0
    Color outlineColor = Color::Black();
    Vector2 shadowOffset;  // drop shadow in logical pixels, none when (0, 0)
    Color shadowColor = {0, 0, 0, 0.6f};
};

// Counters of the rendered-text cache, for tests and the debug overlay.
struct TextCacheStats {
    std::size_t entries = 0;
    std::size_t bytes = 0; // texture memory held, at 4 bytes per pixel
    std::size_t hits = 0;
    std::size_t misses = 0;
};

} // namespace vf
