// A service that takes part in the runtime's frame: physics, input, rendering, audio. The runtime
// calls these hooks at fixed points of the frame (see Runtime.h); a subsystem only overrides the
// ones it needs.
#pragma once

namespace vf {

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Start of a frame, before any fixed step: read devices, deliver pointer events.
    virtual void FrameBegin() {}
    // One physics step, after every FixedUpdate hook and before physics-step routines resume.
    virtual void FixedStep(float dt) { (void)dt; }
    // After LateUpdate: draw the frame.
    virtual void Render() {}
    // After the frame's destroyed objects were freed.
    virtual void FrameEnd() {}
};

} // namespace vf
