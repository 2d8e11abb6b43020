// Counters of the last world pass, for tests, the debug overlay and measurements.
#pragma once

#include <cstddef>

namespace vf {

struct RenderStats {
    int registered = 0;     // enabled renderers on active objects
    int drawn = 0;          // inside the main camera's view
    int culled = 0;         // outside it
    int meshDraws = 0;      // GraphicsDevice::DrawMesh calls
    int textDraws = 0;      // GraphicsDevice::DrawText calls
    std::size_t vertices = 0;
};

} // namespace vf
