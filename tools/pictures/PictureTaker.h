// Takes the PNG pictures of a run: owns the offscreen graphics device (no window, no display
// needed) and lends it to a runtime for exactly the frame being saved, so the frames before it
// cost no drawing. Counts the pictures that could not be written.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Result.h"

namespace vf {

class GraphicsDevice;
class Runtime;

class PictureTaker {
public:
    // Creates the folder when missing and the offscreen device; the error says which failed.
    static Result<std::unique_ptr<PictureTaker>> Create(const std::string& folder);
    ~PictureTaker();
    PictureTaker(const PictureTaker&) = delete;
    PictureTaker& operator=(const PictureTaker&) = delete;

    // Saves what runtime draws during frame() (which runs one frame) as folder/fileName.
    void Take(Runtime& runtime, const std::string& fileName, const std::function<void()>& frame);

    int saved() const { return saved_; }
    int failed() const { return failed_; }

private:
    PictureTaker(std::string folder, std::unique_ptr<GraphicsDevice> device);

    std::string folder_;
    std::unique_ptr<GraphicsDevice> device_;
    int saved_ = 0;
    int failed_ = 0;
};

} // namespace vf
