/*
 * Turns touches and simulated taps into pointer events on UI objects. FrameBegin rebuilds one walk
 * per root canvas, feeds each touch through Process, which raycasts and then calls Press, Drag,
 * Release and UpdateHover as the phase requires, and finally hands the walks to the focus
 * navigator. Handlers run inside Execute and may change or destroy objects, so pointers keep
 * theirs as Ref, and walksDirty_ makes the next Raycast rebuild. sorted_ and walks_ are paired by
 * index, so BuildWalks fills them together.
 */
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiAnimationTargets.h"

#include <algorithm>
#include <span>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderPass.h"

namespace vf {
namespace {

bool Reachable(const GameObject* object) {
    return object && object->activeInHierarchy() && !object->IsDestroyRequested();
}

GameObject* ParentOf(const GameObject* object) {
    Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    for (const auto& ref : chain)
        if (ref.Get() == object) return true;
    return false;
}

} // namespace

EventSystem& EventSystem::Of(Runtime& runtime) {
    if (auto* existing = runtime.Get<EventSystem>()) return *existing;
    return runtime.Add(std::make_unique<EventSystem>(runtime));
}

EventSystem::EventSystem(Runtime& runtime)
    : runtime_(runtime), renderPass_(std::make_unique<UiRenderPass>(*this)),
      navigator_(std::make_unique<FocusNavigator>()) {
    UiAnimationTargets::RegisterAll();
    // The pass is not taken out again: the event system lives as long as the runtime, and nothing is
    // rendered once the runtime is being torn down (the render system may already be gone by then).
    RenderSystem::Of(runtime).AddPass(renderPass_.get());
}

EventSystem::~EventSystem() = default;

// canvases_ keeps the enabling order, which decides ties in sortingOrder; registering twice keeps
// the first place.
void EventSystem::RegisterCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
    std::erase(sorted_, canvas);
}

const std::vector<Canvas*>& EventSystem::SortedCanvases() {
    sorted_.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas()) sorted_.push_back(canvas);
    // Insertion sort: stable (equal orders keep their enabling order) and allocation free.
    for (size_t i = 1; i < sorted_.size(); ++i) {
        Canvas* moving = sorted_[i];
        size_t j = i;
        // Strictly greater, so equal orders do not swap: orders 2, 0, 2 become 0, first 2, second
        // 2.
        for (; j > 0 && sorted_[j - 1]->sortingOrder > moving->sortingOrder; --j) sorted_[j] = sorted_[j - 1];
        sorted_[j] = moving;
    }
    return sorted_;
}

void EventSystem::BuildWalks() {
    const auto& canvases = SortedCanvases();
    // Grown but not shrunk here, so a walk keeps its node capacity; entries past sorted_.size()
    // are stale and must not be read.
    if (walks_.size() < canvases.size()) walks_.resize(canvases.size());
    for (size_t i = 0; i < canvases.size(); ++i) walks_[i].Build(*canvases[i]);
    walksDirty_ = false;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    // Handlers may have moved, hidden or destroyed objects since the walks were built.
    if (walksDirty_) BuildWalks();
    for (size_t i = sorted_.size(); i-- > 0;) {
        const CanvasWalk& walk = walks_[i];
        int hit = walk.HitTest(screenPoint);
        if (hit >= 0) return walk.nodes()[static_cast<size_t>(hit)].object;
    }
    return nullptr;
}

GameObject* EventSystem::RaycastAt(Vector2 screenPoint) {
    // Rebuilds regardless of walksDirty_, which is not set when game code outside a handler moves
    // objects.
    BuildWalks();
    return Raycast(screenPoint);
}

// A lifted finger's pointer stays live until the next FrameBegin, so in the frame of the release
// this still answers by where it ended.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.live && p.id == pointerId) return p.current.Get() != nullptr;
    return false;
}

bool EventSystem::SimulateTap(GameObject* target) {
    if (!target || !target->GetComponent<RectTransform>()) {
        Log::Warning("EventSystem: cannot tap " + (target ? "'" + target->name() + "', it has no RectTransform"
                                                           : std::string("a missing object")));
        return false;
    }
    // Only queued here: one FrameBegin presses and the following one releases. Each tap takes the
    // next id, so taps in flight together have separate pointers.
    taps_.push_back({Ref<GameObject>(target), nextSimulatedPointerId_++, false, {}});
    return true;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.live && p.id == id) return p;
    // Dead slots are reused, so everything left from the last gesture has to be reset below.
    auto slot = std::find_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.live; });
    Pointer& p = slot != pointers_.end() ? *slot : pointers_.emplace_back();
    p.id = id;
    p.live = true;
    p.down = false;
    p.data = {};
    p.data.pointerId = id;
    p.press = p.drag = p.current = p.pressRaycast = nullptr;
    p.hovered.clear();
    return p;
}

void EventSystem::FrameBegin() {
    const auto& touches = Input::touches();
    // With no finger down, no tap asked for and no gesture in flight nothing can receive an event;
    // a runtime that draws nothing then skips the walk (a raycast still makes one when asked).
    const bool gesture = std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.live; });
    if (walkOnlyForInput_ && touches.empty() && taps_.empty() && !gesture) {
        walksDirty_ = true;
        return;
    }
    BuildWalks();
    for (Pointer& p : pointers_) p.seen = false;
    for (size_t i = 0; i < touches.size(); ++i) {
        Touch touch = touches[i];
        Process(PointerFor(touch.fingerId), touch);
    }
    RunSimulatedTaps();
    // Pointers whose finger vanished without a release (input was reset) are cancelled.
    for (Pointer& p : pointers_) {
        if (!p.live || p.seen) continue;
        // Released as canceled, so up and end-drag handlers run but no click follows.
        if (p.down) Release(p, true);
        UpdateHover(p, nullptr);
        p.live = false;
    }
    if (walksDirty_) BuildWalks();
    // Limited to sorted_.size(), because walks_ may hold leftovers from a frame with more
    // canvases.
    navigator_->Update(std::span<const CanvasWalk>(walks_.data(), sorted_.size()));
}

void EventSystem::RunSimulatedTaps() {
    size_t count = taps_.size(); // taps asked for by these events start next frame
    for (size_t i = 0; i < count; ++i) {
        SimulatedTap& tap = taps_[i];
        Touch touch;
        touch.fingerId = tap.pointerId;
        if (!tap.pressed) {
            auto* rect = tap.target ? tap.target->GetComponent<RectTransform>() : nullptr;
            if (!rect) continue; // gone before its press; dropped below
            // Fixed at the press and used again for the release, so a target that moves off this
            // point in between can miss its click.
            tap.position = rect->ScreenCenter();
            tap.pressed = true;
            touch.phase = TouchPhase::Began;
        } else {
            touch.phase = TouchPhase::Ended;
            // Marks the tap as done. A tap whose target died during its press is dropped the same
            // way, and the next FrameBegin cancels its pointer.
            tap.target = nullptr;
        }
        touch.position = tap.position;
        Pointer& pointer = PointerFor(tap.pointerId);
        Process(pointer, touch);
    }
    std::erase_if(taps_, [](const SimulatedTap& tap) { return !tap.target; });
}

void EventSystem::Process(Pointer& pointer, const Touch& touch) {
    pointer.seen = true;
    pointer.data.position = touch.position;
    // Found before the phase is handled, so Press and the click test in Release see the object
    // under the new position.
    GameObject* over = Raycast(touch.position);
    pointer.current = over;
    switch (touch.phase) {
    case TouchPhase::Began:
        if (pointer.down) Release(pointer, true);
        UpdateHover(pointer, over);
        Press(pointer);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        UpdateHover(pointer, over);
        if (pointer.down && touch.position != pointer.lastEventPosition) Drag(pointer);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (pointer.down) {
            if (touch.position != pointer.lastEventPosition) Drag(pointer);
            Release(pointer, touch.phase == TouchPhase::Canceled);
        }
        // A lifted finger is over nothing any more.
        UpdateHover(pointer, nullptr);
        break;
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* over = pointer.current.Get();
    data.pressPosition = data.position;
    data.delta = {};
    data.dragging = false;
    data.eligibleForClick = true;
    // Set before OnInitializePotentialDrag, whose handler can clear it to start this drag without
    // a threshold.
    data.useDragThreshold = true;
    pointer.down = true;
    pointer.lastEventPosition = data.position;
    pointer.pressRaycast = over;

    GameObject* pressed = FindHandler<IPointerDownHandler>(over);
    // An object that handles clicks but not downs still becomes the press, or Release would have
    // nothing to click.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(over);
    pointer.press = pressed;
    // Searched separately, so a list above a button can take the drag while the button takes the
    // press.
    pointer.drag = FindHandler<IDragHandler>(over);
    navigator_->NotePointerPress(pressed);
    Execute<IPointerDownHandler>(pointer, pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    Execute<IInitializePotentialDragHandler>(pointer, pointer.drag.Get(), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Movement under the threshold leaves lastEventPosition alone, so the first drag carries all
    // of it. With a threshold of 10 and a press at x 100, a move to 106 returns early and a move
    // to 112 begins the drag with a delta of 12.
    data.delta = data.position - pointer.lastEventPosition;
    if (!pointer.drag) return;
    if (!data.dragging) {
        float threshold = data.useDragThreshold ? dragThreshold_ : 0;
        if (threshold > 0 && (data.position - data.pressPosition).SqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(pointer, pointer.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // An object that handles both press and drag keeps its press and can still be clicked after
    // the drag.
    if (pointer.press && pointer.press != pointer.drag) {
        // Dragging something else (a list under a button) takes the press away from the button.
        GameObject* pressed = pointer.press.Get();
        Execute<IPointerUpHandler>(pointer, pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        pointer.press = nullptr;
    }
    Execute<IDragHandler>(pointer, pointer.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    pointer.lastEventPosition = data.position;
}

void EventSystem::Release(Pointer& pointer, bool canceled) {
    PointerEventData& data = pointer.data;
    GameObject* pressed = pointer.press.Get();
    Execute<IPointerUpHandler>(pointer, pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Read again, because the up handler may have destroyed the object.
    pressed = pointer.press.Get();
    // A click needs the release to resolve to the same handler object as the press; a different
    // child under the same button still counts.
    if (!canceled && pressed && data.eligibleForClick &&
        FindHandler<IPointerClickHandler>(pointer.current.Get()) == pressed)
        Execute<IPointerClickHandler>(pointer, pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(pointer, pointer.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.dragging = false;
    pointer.down = false;
    pointer.press = nullptr;
    pointer.drag = nullptr;
    // Clears the plain press and drag pointers in data, which would otherwise outlive the gesture.
    RefreshData(pointer);
}

// Compares the old and new chains from object to root and reports only the difference. Going from
// C to D, both children of B, exits C and enters D; B hears nothing. A null over exits the whole
// old chain.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* over) {
    chainScratch_.clear();
    for (GameObject* object = over; object; object = ParentOf(object)) chainScratch_.emplace_back(object);
    PointerEventData& data = pointer.data;
    for (const auto& ref : pointer.hovered) {
        GameObject* left = ref.Get();
        if (left && !Contains(chainScratch_, left))
            Execute<IPointerExitHandler>(pointer, left, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (const auto& ref : chainScratch_) {
        GameObject* entered = ref.Get();
        if (entered && !Contains(pointer.hovered, entered))
            Execute<IPointerEnterHandler>(pointer, entered, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
    pointer.hovered.assign(chainScratch_.begin(), chainScratch_.end());
}

// data holds plain pointers for handlers to read; copying them from the refs right before each
// call keeps them from naming destroyed objects.
void EventSystem::RefreshData(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    data.pointerPress = pointer.press.Get();
    data.pointerDrag = pointer.drag.Get();
    data.pointerCurrentRaycast = pointer.current.Get();
    data.pointerPressRaycast = pointer.pressRaycast.Get();
}

// Calls fn on each enabled component of the object that implements I, not just the first, and
// returns whether there was one. A null, inactive or dying object gets nothing.
template <class I, class Fn>
bool EventSystem::Execute(Pointer& pointer, GameObject* object, Fn fn) {
    if (!Reachable(object)) return false;
    Ref<GameObject> guard(object);
    bool delivered = false;
    // By index and through the guard: a handler may add components or destroy the object outright.
    for (size_t i = 0;; ++i) {
        GameObject* live = guard.Get();
        if (!live || !Reachable(live) || i >= live->components().size()) break;
        Component* component = live->components()[i].get();
        if (!component->isActiveAndEnabled() || component->IsDestroyRequested()) continue;
        if (auto* handler = dynamic_cast<I*>(component)) {
            RefreshData(pointer);
            fn(*handler);
            delivered = true;
            // Set after fn, so a rebuild made inside the handler does not hide changes the handler
            // made afterwards.
            walksDirty_ = true;
        }
    }
    return delivered;
}

template <class I>
GameObject* EventSystem::FindHandler(GameObject* from) {
    for (GameObject* object = from; object; object = ParentOf(object)) {
        if (!Reachable(object)) return nullptr;
        for (const auto& component : object->components())
            if (component->isActiveAndEnabled() && !component->IsDestroyRequested() &&
                dynamic_cast<I*>(component.get()))
                return object;
    }
    return nullptr;
}

} // namespace vf
