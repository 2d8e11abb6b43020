// What the player is doing with fingers, mouse, keys and gamepads this frame. Positions are screen
// positions in logical pixels of the 1280 x 720 design screen, origin at the bottom-left, y up.
// The window back end (or the input script player, or a test) feeds it once per frame through
// InputFeed; game code only reads it through Input.
//
// The mouse acts as one finger (kMouseFingerId) while its left button is down. Keyboard keys and
// gamepads drive two virtual sticks, left and right, so two people can play on one keyboard or two
// gamepads; a virtual stick reads as a direction of length at most 1 and whether it is held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition; // movement since the previous frame
};

enum class StickSide { Left = 0, Right = 1 };

struct VirtualStick {
    Vector2 direction; // length 0..1
    bool held = false;
};

// Keys the game asks about by name; the back end maps device keys onto them.
enum class Key { Back, Fullscreen, Pause, Confirm, Count };

class Input {
public:
    static constexpr int kMouseFingerId = 1000;
    static constexpr float kScreenWidth = 1280;
    static constexpr float kScreenHeight = 720;

    static int touchCount();
    static const std::vector<Touch>& touches();
    static const Touch& GetTouch(int index);

    static const VirtualStick& Stick(StickSide side);

    static bool GetKey(Key key);     // held now
    static bool GetKeyDown(Key key); // went down this frame
    static bool GetKeyUp(Key key);   // went up this frame

    // True while the window has no focus (the game pauses).
    static bool focusLost();
};

// Feeds Input; one per runtime (the state is per thread, like the runtime itself).
class InputFeed {
public:
    // Starts a new frame: Began/Ended phases of the previous frame are retired, moved fingers
    // become Stationary, and key edges are cleared.
    static void BeginFrame();
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    static void SetStick(StickSide side, Vector2 direction, bool held);
    static void SetKey(Key key, bool down);
    static void SetFocusLost(bool lost);
    // Forgets every finger, stick and key (a new game on this thread).
    static void Reset();
};

} // namespace vf
