/*
 * Raises onClick for pointer clicks, ignoring them while inactive or inert.
 */
#include "platform/ui/Button.h"

namespace vf {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

} // namespace vf
