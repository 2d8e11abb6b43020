/*
 * Sets up the folder and the offscreen device once, then saves one picture per Take by lending
 * that device to the given runtime around a single frame. The RenderSystem reports the outcome
 * through an event, which decides the counter that goes up.
 */
#include "tools/pictures/PictureTaker.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Runtime.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {

Result<std::unique_ptr<PictureTaker>> PictureTaker::Create(const std::string& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error)
        return Fail("cannot create the picture folder " + folder + ": " + error.message() +
                    "; name another with --out");
    // The offscreen device needs no display; SDL's dummy video driver keeps it from looking for one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto device = GraphicsDevice::CreateOffscreen();
    if (!device)
        return Fail("cannot create the offscreen graphics device (SDL's software renderer); see the log above");
    return std::unique_ptr<PictureTaker>(new PictureTaker(folder, std::move(device)));
}

PictureTaker::PictureTaker(std::string folder, std::unique_ptr<GraphicsDevice> device)
    : folder_(std::move(folder)), device_(std::move(device)) {}

// Defined here, where GraphicsDevice is a complete type, as the unique_ptr member needs.
PictureTaker::~PictureTaker() = default;

void PictureTaker::Take(Runtime& runtime, const std::string& fileName, const std::function<void()>& frame) {
    RenderSystem& render = RenderSystem::Of(runtime);
    // Stays false unless the event reports success during frame(), so a picture that is never
    // reported counts as failed.
    bool ok = false;
    int subscription = render.screenshotTaken.Subscribe([&](const std::string&, bool taken) { ok = taken; });
    render.SetDevice(device_.get());
    render.RequestScreenshot(folder_ + "/" + fileName);
    frame();
    render.SetDevice(nullptr);
    // The handler refers to the local ok, so it must be gone before Take returns.
    render.screenshotTaken.Unsubscribe(subscription);
    (ok ? saved_ : failed_) += 1;
}

} // namespace vf
