// Coloured triangle list in logical design pixels, filled by the tessellator and handed to
// GraphicsDevice::DrawMesh. Keep one per draw layer and Clear() it every frame: the vectors keep
// their capacity, so steady-state frames do not allocate.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace vf {

struct Vertex2D {
    float x = 0, y = 0;
    Color color;
};

struct Mesh2D {
    std::vector<Vertex2D> vertices;
    std::vector<int> indices; // three per triangle, into vertices

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool IsEmpty() const { return indices.empty(); }
};

} // namespace vf
