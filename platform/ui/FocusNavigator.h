// Keyboard and gamepad use of the interface: a focus on one control at a time, moved by direction
// and pressed with Confirm, with a ring drawn on it while keys or pads are in use. The event system
// owns it and runs it every frame after the pointers, on the frame's canvas walks.
//
// Which controls it reaches: the Selectables a finger could press now (active, interactable, not
// clipped away, with raycasts not blocked above them) in the top layer of the interface, and those
// scrolled out of a ScrollRect's view, which scrolls to show one when the focus goes to it. The top
// layer is everything drawn after the last full-screen raycast target: a dialog's backdrop, the
// splash, the loading cover; with none, the whole screen. So an open dialog takes the focus with
// nothing special in it, and the layer under it keeps its own focus, given back when the dialog
// closes (a layer remembers its focus as long as it is open). A layer holding a NoKeyNavigation
// marker is not navigated (the fight, where the keys steer the fighters).
//
// Who moves what: both players' keys move one shared focus, except that a player owning a
// PlayerFocusScope in the layer gets a focus of their own, which starts on that scope's first
// control. Any focus may go over the shared controls; none enters another player's scope.
//
// Moves: a direction moves to the nearest control that way (FocusMove); at an edge the focus
// stays. Holding a direction repeats it after kRepeatDelay, then every kRepeatPeriod (unscaled
// time). Confirm presses the focused control when it goes down and clicks it when it comes up,
// as a finger's press and release would (moving away first cancels the click).
//
// Where a focus starts: on the control marked Selectable::focusFirst, else the largest one (the
// upper, then the left one among equals). A focused control that hides goes to the control
// nearest to where it was; one that is destroyed (a new scene) starts over.
//
// The ring and the pointer: the ring shows while the last input was a key or pad. The first key
// after the mouse or a finger only brings the ring back, where the focus is, without moving or
// pressing anything. A finger or the mouse pressing a control moves the focus there (unseen).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Rect.h"
#include "platform/ui/FocusMove.h"
#include "platform/ui/FocusRing.h"

namespace vf {

class CanvasWalk;
class GameObject;
class ScrollRect;
class Selectable;

class FocusNavigator {
public:
    static constexpr float kRepeatDelay = 0.4f;  // seconds
    static constexpr float kRepeatPeriod = 0.12f; // seconds
    // Focus slots: the shared focus and each player's.
    static constexpr int kSlots = 3;

    struct Ring {
        GameObject* object;
        int slot; // 0 shared, 1 or 2 a player's
    };

    FocusRingStyle style;

    void Update(std::span<const CanvasWalk> walks);
    // A finger or the mouse pressed this object; a control there takes the focus.
    void NotePointerPress(GameObject* pressed);

    // The control a player's keys move and press now (0: the shared focus).
    GameObject* Focused(int player = 0) const;
    bool ringShown() const { return ringShown_; }
    // The rings to draw this frame.
    const std::vector<Ring>& rings() const { return rings_; }

private:
    struct Candidate {
        GameObject* object;
        Selectable* control;
        Rect rect;  // on screen
        int owner;  // the player whose scope holds it, 0 for shared
        ScrollRect* scroll; // the list it is scrolled out of, when it is out of view
    };
    struct Layer {
        Ref<GameObject> blocker; // empty for the screen itself
        bool base = false;
        std::array<Ref<GameObject>, kSlots> focus{};
        std::array<Vector2, kSlots> lastCentre{};
    };
    struct Held {
        std::optional<NavDirection> direction;
        float untilRepeat = 0;
    };

    void Gather(std::span<const CanvasWalk> walks);
    void EnterLayer(GameObject* blocker);
    int SlotOf(int player) const;
    bool SlotInUse(int slot) const;
    bool Allowed(const Candidate& c, int slot) const;
    const Candidate* Find(GameObject* object) const;
    void Repair(int slot);
    GameObject* DefaultFor(int slot) const;
    void SetFocus(int slot, GameObject* object);
    void Move(int slot, NavDirection direction);
    std::optional<NavDirection> Steer(int player, float dt);
    void Confirm(int slot, bool down);
    void ShowFocus();

    std::vector<Candidate> candidates_;
    std::vector<Rect> rectScratch_;
    std::vector<int> indexScratch_;
    std::array<bool, kSlots> owned_{}; // players owning a scope in the layer (slot 0 unused)
    bool navigable_ = false;
    std::vector<Layer> layers_;
    std::array<Held, kSlots> held_{}; // by player
    std::array<Ref<GameObject>, kSlots> pressed_{};
    Ref<GameObject> pointerPressed_;
    bool ringShown_ = false;
    std::vector<Ring> rings_;
    std::vector<Ref<Selectable>> lit_; // controls told they are focused
};

} // namespace vf
