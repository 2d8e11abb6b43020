// Turns the window's events into the frame's input: mouse and touch as fingers, keyboard and
// gamepads as the two virtual sticks and named keys, window focus, resizing and closing.
//   left stick:  W A S D, or the left stick / d-pad of the first gamepad
//   right stick: arrow keys, or the second gamepad (the first one's right stick when alone)
//   back: Escape, the Android back key, gamepad B or Back;  F11: fullscreen;  P / Start: pause
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"

namespace vf {

class GraphicsDevice;

class EventPump final : public Subsystem {
public:
    // Without a device (headless) no window events exist: only the frame's input is reset.
    explicit EventPump(GraphicsDevice* device);
    ~EventPump() override;

    void FrameBegin() override;
    bool quitRequested() const { return quit_; }

private:
    void Pump();
    void UpdateSticks();
    Vector2 ToScreen(float windowX, float windowY) const;

    GraphicsDevice* device_;
    bool quit_ = false;
    bool mouseDown_ = false;
    std::vector<void*> pads_; // SDL_GameController*, in the order they were plugged in
};

} // namespace vf
