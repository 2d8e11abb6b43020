// Routes touches (the mouse included, as a finger) to interface objects and keeps the runtime's list
// of canvases. One per runtime, created by EventSystem::Of on first use; creating it also puts the UI
// render pass into the runtime's render system.
//
// It works in its FrameBegin hook and reads Input::touches() there, so it must be added to the runtime
// after the subsystem that feeds the frame's input (call EventSystem::Of once the input back end is
// in place); added earlier it still sees every touch, one frame late.
//
// For each pointer, every frame: the topmost raycast target under it is found (canvases by
// sortingOrder, then hierarchy order; CanvasGroup.blocksRaycasts and masks respected); enter and exit
// events follow it. On a press the down handler, the click handler and the drag handler are looked up
// from that target through its parents. Once the pointer has moved dragThreshold from where it went
// down (or at its first move, for a handler that cleared PointerEventData::useDragThreshold) the drag
// begins; a press on another object than the dragged one is released then and will not click. On
// release the pressed object gets the up event wherever the pointer is, and the click when the release
// is over the same click handler. Fingers are independent of each other. Objects destroyed or
// deactivated during a gesture simply stop receiving its events.
//
// After the pointers, the focus navigator gets the frame's walks: keys and gamepads move a focus
// over the controls and press them (FocusNavigator.h).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/PointerEventData.h"

namespace vf {

class Canvas;
class FocusNavigator;
class GameObject;
class Runtime;
class UiRenderPass;
struct Touch;

class EventSystem final : public Subsystem {
public:
    // Pointer ids of SimulateTap start here, far from finger and mouse ids.
    static constexpr int kFirstSimulatedPointerId = 1 << 20;

    static EventSystem& Of(Runtime& runtime);
    explicit EventSystem(Runtime& runtime);
    ~EventSystem() override;

    void FrameBegin() override;

    // Every frame the canvases are walked: layouts applied, transforms placed, hit areas found.
    // A runtime that draws nothing (the match simulator) can have the walk made only in frames
    // where a pointer or a tap could use it.
    void SetWalkOnlyForInput(bool only) { walkOnlyForInput_ = only; }

    // Whether this pointer is down (or went up this frame) over a raycast target.
    bool IsPointerOverUI(int pointerId) const;
    // The topmost raycast target at a screen point as the interface stands now.
    GameObject* RaycastAt(Vector2 screenPoint);

    // Distance in logical pixels a pointer must travel from its press before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Presses at the centre of the object's rect in the next frame and releases there in the one
    // after, through the normal routing: whatever is on top at that point gets the tap. False (and a
    // log line) when the object has no rect.
    bool SimulateTap(GameObject* target);

    // Canvases register themselves while enabled.
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);
    // Enabled root canvases, bottom first (sortingOrder, then the order they were enabled).
    const std::vector<Canvas*>& SortedCanvases();

    UiRenderPass& renderPass() { return *renderPass_; }
    FocusNavigator& navigator() { return *navigator_; }

private:
    struct Pointer {
        int id = 0;
        bool live = false;
        bool seen = false;
        bool down = false;
        PointerEventData data;
        Ref<GameObject> press, drag, current, pressRaycast;
        Vector2 lastEventPosition;
        std::vector<Ref<GameObject>> hovered; // the object under the pointer and its parents
    };
    struct SimulatedTap {
        Ref<GameObject> target;
        int pointerId = 0;
        bool pressed = false;
        Vector2 position;
    };

    void BuildWalks();
    GameObject* Raycast(Vector2 screenPoint);
    Pointer& PointerFor(int id);
    void Process(Pointer& pointer, const Touch& touch);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool canceled);
    void UpdateHover(Pointer& pointer, GameObject* over);
    void RunSimulatedTaps();

    // Calls fn on every active, enabled component of the object that implements I; false when none.
    template <class I, class Fn>
    bool Execute(Pointer& pointer, GameObject* object, Fn fn);
    // The nearest object from `from` up its parents with an active, enabled I.
    template <class I>
    static GameObject* FindHandler(GameObject* from);
    void RefreshData(Pointer& pointer);

    Runtime& runtime_;
    std::unique_ptr<UiRenderPass> renderPass_;
    std::unique_ptr<FocusNavigator> navigator_;
    std::vector<Canvas*> canvases_; // in the order they were enabled
    std::vector<Canvas*> sorted_;
    std::vector<CanvasWalk> walks_; // this frame's layout of sorted_
    bool walksDirty_ = true;
    bool walkOnlyForInput_ = false;
    std::vector<Pointer> pointers_;
    std::vector<SimulatedTap> taps_;
    std::vector<Ref<GameObject>> chainScratch_;
    int nextSimulatedPointerId_ = kFirstSimulatedPointerId;
    float dragThreshold_ = 10;
};

} // namespace vf
