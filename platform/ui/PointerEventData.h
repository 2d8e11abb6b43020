// What the event system tells a handler about one pointer (a finger, or the mouse as a finger): where
// it is, how far it moved since the last event sent for it, where it went down, and which objects it
// pressed, drags and is over. Object pointers are valid for the duration of the call.
#pragma once

#include "platform/core/Math.h"

namespace vf {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;      // screen, y up
    Vector2 delta;         // movement since the previous drag event (since the press for the first)
    Vector2 pressPosition; // where the pointer went down
    GameObject* pointerPress = nullptr;          // the object that took the press, until release or drag
    GameObject* pointerDrag = nullptr;           // the object that receives drag events
    GameObject* pointerCurrentRaycast = nullptr; // the topmost raycast target under the pointer now
    GameObject* pointerPressRaycast = nullptr;   // the topmost raycast target at the press
    bool dragging = false;
    bool eligibleForClick = false; // pressed and not yet turned into a drag of another object
    // Set to false at the press (OnPointerDown or OnInitializePotentialDrag) to get drags from the first
    // pixel, as a stick wants; true again at every press.
    bool useDragThreshold = true;
};

} // namespace vf
