// Turns the window's events into the frame's input: mouse and touch as fingers, keyboard and
// gamepads as the two virtual sticks and named keys, window focus, resizing and closing.
//   left stick:  W A S D, or the left stick / d-pad of the first gamepad          (player 1)
//   right stick: arrow keys, or the second gamepad (the first one's right stick when alone) (player 2)
//   confirm: Space (player 1), Enter (player 2), gamepad A (its pad's player)
//   back: Escape, the Android back key, gamepad B or Back;  F11: fullscreen;  P / Start: pause
// Moving the mouse, pressing one of these keys or using a pad tells Input what the player uses now.
//
// Input scripts press keys and gamepad buttons through here too, so a scripted press goes through
// the same table as a person's. Headless, they apply at once. With a window a scripted pad is an
// SDL virtual gamepad: its presses come back as SDL events in the next frame, exactly like a real
// pad's (ten frames late for a pad just plugged in), so a windowed run (under Xvfb, say) exercises
// the whole gamepad path.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"

namespace vf {

class GraphicsDevice;

class EventPump final : public Subsystem {
public:
    // Names a script may press: keys "w" "a" "s" "d" "up" "down" "left" "right" "space" "enter"
    // "escape" "p"; pad buttons "a" "b" "start" "back" and the d-pad "up" "down" "left" "right".
    static bool IsKeyName(const std::string& name);
    static bool IsPadButtonName(const std::string& name);
    static constexpr int kScriptPads = 2;

    // Without a device (headless) no window events exist: only the frame's input is reset.
    explicit EventPump(GraphicsDevice* device);
    ~EventPump() override;

    void FrameBegin() override;
    bool quitRequested() const { return quit_; }

    // A scripted key or pad button (pad 1 or 2) goes down or up; false for a name not listed above.
    bool ScriptKey(const std::string& name, bool down);
    bool ScriptPadButton(int pad, const std::string& button, bool down);

private:
    struct ScriptedPad {
        std::array<bool, 32> buttons{}; // by SDL_GameControllerButton, headless
        void* joystick = nullptr;       // SDL_Joystick* of the virtual pad, with a window
        bool used = false;
        // Presses made before the game has opened the new virtual pad, which would be lost.
        std::vector<std::pair<int, bool>> waiting;
        int framesOpen = 0;
    };

    bool HasWindow() const;
    void Pump();
    void HandleKey(int scancode, bool down);
    void HandlePadButton(int padOrder, int button, bool down);
    int PadOrderOf(int joystickInstance) const;
    void PressWaitingButtons();
    void UpdateSticks();
    Vector2 PadLeft(int padOrder) const;
    Vector2 PadRight(int padOrder) const;
    int PadCount() const;
    Vector2 ToScreen(float windowX, float windowY) const;

    GraphicsDevice* device_;
    bool quit_ = false;
    bool mouseDown_ = false;
    std::vector<void*> pads_; // SDL_GameController*, in the order they were plugged in
    std::array<bool, 512> scriptKeys_{}; // by SDL scancode
    std::array<ScriptedPad, kScriptPads> scriptPads_{};
    bool scripted_ = false; // a script pressed keys or buttons: headless frames then derive the sticks too
};

} // namespace vf
