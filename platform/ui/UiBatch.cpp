/*
 * Collects shapes in one mesh and sends it to the device before anything that must be ordered
 * against it. Begin sets the device that the other calls need; after End they draw nothing until
 * the next Begin.
 */
#include "platform/ui/UiBatch.h"

#include "platform/graphics/Screen.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {

void UiBatch::Begin(GraphicsDevice& device) {
    device_ = &device;
    mesh_.Clear();
    clipped_ = false;
    stats_ = {};
    device.ClearClipRect();
}

void UiBatch::End() {
    Flush();
    if (clipped_ && device_) device_->ClearClipRect();
    clipped_ = false;
    device_ = nullptr;
}

void UiBatch::Flush() {
    if (!device_ || mesh_.IsEmpty()) {
        // Without a device, pending shapes are dropped rather than kept.
        mesh_.Clear();
        return;
    }
    device_->DrawMesh(mesh_);
    ++stats_.meshDraws;
    mesh_.Clear();
}

void UiBatch::DrawText(const std::string& utf8, Vector2 screenPoint, const TextStyle& style) {
    if (!device_ || utf8.empty()) return;
    // Text bypasses the mesh, so shapes added earlier must reach the device first to stay beneath
    // it.
    Flush();
    device_->DrawText(utf8, kScreenToDevice.Apply(screenPoint), style);
    ++stats_.textDraws;
}

void UiBatch::SetClip(const Rect* screenRect) {
    if (!device_) return;
    if (!screenRect) {
        if (!clipped_) return;
        Flush();
        device_->ClearClipRect();
        clipped_ = false;
        ++stats_.clipChanges;
        return;
    }
    // An unchanged rectangle costs no flush, so neighbouring nodes under one mask can share a
    // draw.
    if (clipped_ && clip_ == *screenRect) return;
    Flush();
    clip_ = *screenRect;
    clipped_ = true;
    // The device clips in y-down logical pixels.
    device_->SetClipRect({clip_.x, Screen::height - clip_.Bottom(), clip_.width, clip_.height});
    ++stats_.clipChanges;
}

} // namespace vf
