// Gathers the shapes of the UI pass into one mesh and draws it only when text or a change of clip has
// to come in between, so a whole canvas costs a handful of draw calls. The UI render pass owns one and
// graphics draw through it; the mesh keeps its capacity, so steady frames do not allocate.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/graphics/Screen.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/Rect.h"
#include "platform/render/TextStyle.h"

namespace vf {

class GraphicsDevice;

struct UiBatchStats {
    int meshDraws = 0;
    int textDraws = 0;
    int clipChanges = 0;
};

class UiBatch {
public:
    // Screen space (y up) to the device's logical pixels (y down).
    static constexpr Affine2D kScreenToDevice{1, 0, 0, -1, 0, Screen::height};

    void Begin(GraphicsDevice& device);
    // Draws what is pending and lifts the clip.
    void End();

    // Shapes go here, in device coordinates (compose with kScreenToDevice).
    Mesh2D& mesh() { return mesh_; }
    // Text anchored at a screen point; shapes added before it are drawn first.
    void DrawText(const std::string& utf8, Vector2 screenPoint, const TextStyle& style);
    // Clip to a screen rectangle, or none with null; the pending shapes keep the clip they were added under.
    void SetClip(const Rect* screenRect);
    void Flush();

    const UiBatchStats& stats() const { return stats_; }

private:
    GraphicsDevice* device_ = nullptr;
    Mesh2D mesh_;
    bool clipped_ = false;
    Rect clip_;
    UiBatchStats stats_;
};

} // namespace vf
