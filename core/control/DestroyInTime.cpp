/*
 * Counts physics steps while active and deactivates the object at timeToDesactive, restarting from
 * zero when enabled.
 */
#include "core/control/DestroyInTime.h"

#include "platform/core/GameObject.h"

namespace vf {

void DestroyInTime::OnEnable() { time = 0; }

void DestroyInTime::FixedUpdate() {
    ++time;
    if (time >= timeToDesactive) {
        time = 0;
        gameObject()->SetActive(false);
    }
}

} // namespace vf
