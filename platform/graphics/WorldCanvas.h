// What a renderer draws into during the world pass: the camera's world-to-device mapping, a
// shared mesh that collects consecutive shapes into one draw call, and text, which ends the
// current batch. Made by the world pass for each frame; tests make one without a device to look
// at the geometry a renderer produces.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/graphics/RenderStats.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/TextStyle.h"

namespace vf {

class Camera;
class GraphicsDevice;

class WorldCanvas {
public:
    // device may be null: shapes still collect in the mesh, text is dropped.
    WorldCanvas(GraphicsDevice* device, Mesh2D& mesh, const Camera& camera, RenderStats& stats);

    const Camera& camera() const { return camera_; }
    // World units to device logical pixels (origin top-left, y down).
    const Affine2D& worldToDevice() const { return worldToDevice_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Shapes are appended here by the tessellator.
    Mesh2D& mesh() { return mesh_; }
    // Text at a device position (logical pixels); the shapes collected so far are drawn first.
    void DrawText(const std::string& utf8, Vector2 devicePosition, const TextStyle& style);
    // Draws and clears the collected shapes.
    void Flush();

private:
    GraphicsDevice* device_;
    Mesh2D& mesh_;
    const Camera& camera_;
    RenderStats& stats_;
    Affine2D worldToDevice_;
    float pixelsPerUnit_;
};

} // namespace vf
