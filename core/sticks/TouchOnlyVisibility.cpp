/*
 * Sets the canvas's alpha to 0 while keys are in use and to 1 otherwise, on waking and on every
 * update, with Awake first adding the CanvasGroup if there is none.
 */
#include "core/sticks/TouchOnlyVisibility.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

namespace vf {

void TouchOnlyVisibility::Awake() {
    if (!GetComponent<CanvasGroup>()) gameObject()->AddComponent<CanvasGroup>();
    Apply();
}

void TouchOnlyVisibility::Update() { Apply(); }

void TouchOnlyVisibility::Apply() {
    if (auto* group = GetComponent<CanvasGroup>()) group->alpha = Input::usingKeys() ? 0.0f : 1.0f;
}

} // namespace vf
