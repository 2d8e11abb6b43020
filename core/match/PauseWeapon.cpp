/*
 * Switches the listed components off on waking and back on in UnPause, skipping null entries.
 */
#include "core/match/PauseWeapon.h"

namespace vf {

void PauseWeapon::Awake() {
    for (Component* script : scripts)
        if (script) script->SetEnabled(false);
}

void PauseWeapon::UnPause() {
    for (Component* script : scripts)
        if (script) script->SetEnabled(true);
}

} // namespace vf
