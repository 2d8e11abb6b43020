// Fits the fixed 1280 x 720 design canvas into any output size with black bars, and converts between
// logical (design) pixels and output pixels. GraphicsDevice keeps one; input code uses its conversions.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace vf {

inline constexpr int kDesignWidth = 1280;
inline constexpr int kDesignHeight = 720;

struct Letterbox {
    int outputWidth = kDesignWidth, outputHeight = kDesignHeight;
    float scale = 1;           // output pixels per logical pixel
    int viewportX = 0, viewportY = 0; // the design canvas inside the output, in whole output pixels
    int viewportWidth = kDesignWidth, viewportHeight = kDesignHeight;

    static Letterbox Fit(int outputWidth, int outputHeight) {
        Letterbox box;
        box.outputWidth = std::max(outputWidth, 0);
        box.outputHeight = std::max(outputHeight, 0);
        float s = std::min(static_cast<float>(box.outputWidth) / kDesignWidth,
                           static_cast<float>(box.outputHeight) / kDesignHeight);
        // A minimised window has no pixels; a tiny scale keeps the conversions finite.
        box.scale = std::max(s, 1e-4f);
        box.viewportWidth = std::min(box.outputWidth, static_cast<int>(std::lround(kDesignWidth * s)));
        box.viewportHeight = std::min(box.outputHeight, static_cast<int>(std::lround(kDesignHeight * s)));
        // Whole-pixel bars keep pixel-aligned art crisp.
        box.viewportX = (box.outputWidth - box.viewportWidth) / 2;
        box.viewportY = (box.outputHeight - box.viewportHeight) / 2;
        return box;
    }

    Vector2 ToOutput(Vector2 logical) const {
        return {static_cast<float>(viewportX) + logical.x * scale, static_cast<float>(viewportY) + logical.y * scale};
    }
    Vector2 ToLogical(Vector2 output) const {
        return {(output.x - static_cast<float>(viewportX)) / scale, (output.y - static_cast<float>(viewportY)) / scale};
    }
    Rect Viewport() const {
        return {static_cast<float>(viewportX), static_cast<float>(viewportY), static_cast<float>(viewportWidth),
                static_cast<float>(viewportHeight)};
    }
};

} // namespace vf
