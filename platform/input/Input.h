// What the player is doing with fingers, mouse, keys and gamepads this frame. Positions are screen
// positions in logical pixels of the 1280 x 720 design screen, origin at the bottom-left, y up.
// The window back end (or the input script player, or a test) feeds it once per frame through
// InputFeed; game code only reads it through Input.
//
// The mouse acts as one finger (kMouseFingerId) while its left button is down. Keyboard keys and
// gamepads drive two virtual sticks, left and right, so two people can play on one keyboard or two
// gamepads; a virtual stick reads as a direction of length at most 1 and whether it is held.
//
// Keys belong to a player, so two people on one keyboard or two gamepads each press their own:
//   player 1: W A S D (the left stick), Space, the first gamepad
//   player 2: the arrow keys (the right stick), Enter, the second gamepad
//   player 0 (nobody's): Escape, the Android back key, P
// The kind of input used last (finger or mouse, keyboard, gamepad) decides what the screens show:
// a focus ring for keys and pads, the touch sticks for fingers and the mouse.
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

enum class InputKind { Pointer, Keyboard, Gamepad };

class Input {
public:
    static constexpr int kMouseFingerId = 1000;
    static constexpr float kScreenWidth = 1280;
    static constexpr float kScreenHeight = 720;

    static int touchCount();
    static const std::vector<Touch>& touches();
    static const Touch& GetTouch(int index);

    static const VirtualStick& Stick(StickSide side);

    static constexpr int kPlayers = 2;

    static bool GetKey(Key key);     // held now, by anyone
    static bool GetKeyDown(Key key); // went down this frame, for anyone
    static bool GetKeyUp(Key key);   // went up this frame, for anyone
    // The same for one player's keys only (0: the keys that belong to nobody).
    static bool GetKey(Key key, int player);
    static bool GetKeyDown(Key key, int player);
    static bool GetKeyUp(Key key, int player);
    // Player 1 steers the left stick, player 2 the right one.
    static const VirtualStick& StickOf(int player);

    // What was used last: a finger or the mouse (moving counts), or a key or gamepad. Pointer at start.
    static InputKind lastInputKind();
    static bool usingKeys() { return lastInputKind() != InputKind::Pointer; }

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
    // A key of a player (0 for nobody's); pressing one makes `from` the last input kind.
    static void SetKey(Key key, bool down, int player = 0, InputKind from = InputKind::Keyboard);
    // The mouse moved with no button down, a stick was pushed, ...: what the player is using now.
    static void NoteUse(InputKind kind);
    static void SetFocusLost(bool lost);
    // Forgets every finger, stick and key (a new game on this thread).
    static void Reset();
};

} // namespace vf
