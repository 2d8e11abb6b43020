/*
 * Hides the object on the step after a contact was noted.
 */
#include "weapons/build/HideOnContact.h"

#include "platform/core/GameObject.h"

namespace vf {

void HideOnContact::FixedUpdate() {
    if (touched_) gameObject()->SetActive(false);
}

} // namespace vf
