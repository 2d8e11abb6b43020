/*
 * Owns the frame sequence and the lists it works from. Render clears to the main camera's
 * background, runs the passes in their stored order, saves a pending screenshot and ends the
 * frame. Passes and cameras are kept sorted on insertion so that drawing needs no sort of them,
 * while renderers sit in an unordered list with their own index for quick removal.
 */
#include "platform/graphics/RenderSystem.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {
namespace {
// Keeps the effects' stream apart from the simulation's, which starts from the same seed.
constexpr uint64_t kEffectsSeedSalt = 0x5EEDF00DCAFEull;
} // namespace

RenderSystem::RenderSystem(uint64_t effectsSeed) : effectsRandom_(effectsSeed ^ kEffectsSeedSalt) {
    passes_.push_back(&worldPass_);
}

RenderSystem& RenderSystem::Of(Runtime& runtime) {
    if (auto* system = runtime.Get<RenderSystem>()) return *system;
    return runtime.Add(std::make_unique<RenderSystem>(runtime.random().InitialSeed()));
}

void RenderSystem::AddPass(RenderPass* pass) {
    if (!pass || std::find(passes_.begin(), passes_.end(), pass) != passes_.end()) return;
    // Inserts behind passes of equal order: a new 100 goes between an existing 100 and a 200.
    // Order is read only on insertion, so it must not change while the pass is listed.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), pass,
                               [](const RenderPass* a, const RenderPass* b) { return a->Order() < b->Order(); });
    passes_.insert(at, pass);
}

void RenderSystem::RemovePass(RenderPass* pass) {
    if (pass == &worldPass_) return;
    std::erase(passes_, pass);
}

void RenderSystem::RequestScreenshot(std::string path) {
    if (path.empty()) {
        Log::Warning("Screenshot: no file name given");
        return;
    }
    screenshotPath_ = std::move(path);
}

void RenderSystem::Register(Renderer* renderer) {
    renderer->registryIndex_ = renderers_.size();
    renderers_.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) {
    size_t i = renderer->registryIndex_;
    // The index is not reset on removal, so the slot must still hold this very renderer; a
    // repeated call then does nothing.
    if (i >= renderers_.size() || renderers_[i] != renderer) return;
    // Swap-remove: the list has no order of its own, the world pass sorts what it draws.
    renderers_[i] = renderers_.back();
    // The moved renderer must learn its new slot: removing A from A, B, C puts C at index 0. For
    // the last entry this just rewrites itself.
    renderers_[i]->registryIndex_ = i;
    renderers_.pop_back();
}

void RenderSystem::Register(Camera* camera) {
    // Sorting by instance id makes the choice in MainCamera independent of the order in which
    // cameras were enabled.
    auto at = std::upper_bound(cameras_.begin(), cameras_.end(), camera,
                               [](const Camera* a, const Camera* b) { return a->InstanceId() < b->InstanceId(); });
    cameras_.insert(at, camera);
}

void RenderSystem::Unregister(Camera* camera) { std::erase(cameras_, camera); }

Camera* RenderSystem::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->gameObject()->CompareTag(Camera::kMainCameraTag)) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderSystem::Render() {
    if (!device_) {
        if (screenshotPending()) {
            Log::Error("Screenshot: no graphics device, cannot save " + screenshotPath_);
            std::string path = std::move(screenshotPath_);
            // Cleared before raising the event, so a handler can request another screenshot
            // without it being wiped here.
            screenshotPath_.clear();
            screenshotTaken.Raise(path, false);
        }
        return;
    }
    Camera* camera = MainCamera();
    device_->BeginFrame(camera ? camera->backgroundColor : Color::Black());
    for (RenderPass* pass : passes_) pass->Draw(*device_);
    // Taken after all passes have drawn and before the frame is closed.
    if (screenshotPending()) TakeScreenshot();
    device_->EndFrame();
}

void RenderSystem::TakeScreenshot() {
    std::string path = std::move(screenshotPath_);
    screenshotPath_.clear();
    bool ok = device_->SavePng(path);
    if (ok) Log::Info("Screenshot saved: " + path);
    else Log::Error("Screenshot failed: " + path);
    screenshotTaken.Raise(path, ok);
}

} // namespace vf
