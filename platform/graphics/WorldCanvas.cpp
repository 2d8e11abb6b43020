/*
 * Batches shapes into one mesh and sends it to the device when text interrupts or the pass ends.
 * The camera's mapping is read once, at construction, so later camera changes don't affect this
 * canvas.
 */
#include "platform/graphics/WorldCanvas.h"

#include "platform/graphics/Camera.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {

WorldCanvas::WorldCanvas(GraphicsDevice* device, Mesh2D& mesh, const Camera& camera, RenderStats& stats)
    : device_(device), mesh_(mesh), camera_(camera), stats_(stats), worldToDevice_(camera.WorldToDevice()),
      pixelsPerUnit_(camera.PixelsPerUnit()) {}

void WorldCanvas::DrawText(const std::string& utf8, Vector2 devicePosition, const TextStyle& style) {
    if (!device_ || utf8.empty()) return;
    // Shapes added earlier must reach the device first, or they would cover this text.
    Flush();
    device_->DrawText(utf8, devicePosition, style);
    ++stats_.textDraws;
}

void WorldCanvas::Flush() {
    if (mesh_.IsEmpty()) {
        mesh_.Clear();
        return;
    }
    stats_.vertices += mesh_.vertices.size();
    if (device_) {
        device_->DrawMesh(mesh_);
        ++stats_.meshDraws;
    }
    mesh_.Clear();
}

} // namespace vf
