// Draws a frame at the runtime's Render point: BeginFrame with the main camera's background, the
// render passes in order (the world pass at 0, interface canvases from 100 up), an optional PNG
// screenshot, EndFrame. Without a device (headless runs) Render does nothing at all.
//
// It also keeps the per-runtime lists of cameras and renderers (they register themselves while
// enabled) and the random source of visual effects: particles draw from it, never from the
// runtime's simulation source, so rendering or not never changes the simulation's numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/Subsystem.h"
#include "platform/graphics/RenderStats.h"
#include "platform/graphics/WorldPass.h"

namespace vf {

class Camera;
class GraphicsDevice;
class RenderPass;
class Renderer;
class Runtime;

class RenderSystem final : public Subsystem {
public:
    // effectsSeed seeds the effects' random source (Of() derives it from the runtime's seed).
    explicit RenderSystem(uint64_t effectsSeed);

    // The runtime's render system, added on first use (the first enabled camera or renderer adds
    // it too). The app calls it before the first frame, so it is never added while the runtime is
    // walking its subsystems (a spark spawned from a collision report would do that).
    static RenderSystem& Of(Runtime& runtime);

    // Not owned; null draws nothing.
    void SetDevice(GraphicsDevice* device) { device_ = device; }
    GraphicsDevice* device() const { return device_; }

    // Passes are not owned and must be removed before they go; equal orders draw in the order added.
    void AddPass(RenderPass* pass);
    void RemovePass(RenderPass* pass);

    // Saves the next rendered frame as a PNG; the outcome is logged and raised on screenshotTaken
    // (path, success). Without a device the request fails at the next frame.
    void RequestScreenshot(std::string path);
    bool screenshotPending() const { return !screenshotPath_.empty(); }
    Event<const std::string&, bool> screenshotTaken;

    RandomSource& effectsRandom() { return effectsRandom_; }

    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    Camera* MainCamera() const;

    const RenderStats& lastFrameStats() const { return worldPass_.stats(); }
    WorldPass& worldPass() { return worldPass_; }

    void Render() override;

private:
    void TakeScreenshot();

    GraphicsDevice* device_ = nullptr;
    WorldPass worldPass_{*this};
    std::vector<RenderPass*> passes_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_; // creation order
    RandomSource effectsRandom_;
    std::string screenshotPath_;
};

} // namespace vf
