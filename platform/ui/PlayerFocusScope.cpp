/*
 * On waking, logs a warning if `player` is neither 1 nor 2, leaving the number as it is.
 */
#include "platform/ui/PlayerFocusScope.h"

#include <string>

#include "platform/core/Log.h"

namespace vf {

void PlayerFocusScope::Awake() {
    if (!valid())
        Log::Warning("PlayerFocusScope on '" + name() + "': player must be 1 or 2, got " + std::to_string(player) +
                     "; its controls are shared by both players");
}

} // namespace vf
