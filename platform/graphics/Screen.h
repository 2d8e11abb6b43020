// The 1280 x 720 logical design screen as game code sees it: origin bottom-left, y up (the way
// Input reports touches). The graphics device draws with origin top-left, y down; this is the one
// place that converts between the two.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Letterbox.h"

namespace vf {

struct Screen {
    static constexpr float width = static_cast<float>(kDesignWidth);   // logical pixels
    static constexpr float height = static_cast<float>(kDesignHeight); // logical pixels
    static constexpr float aspect = width / height;

    // Screen (y up) to device logical pixels (y down), and back; the same formula both ways.
    static constexpr Vector2 ToDevice(Vector2 screen) { return {screen.x, height - screen.y}; }
    static constexpr Vector2 FromDevice(Vector2 device) { return {device.x, height - device.y}; }
};

} // namespace vf
