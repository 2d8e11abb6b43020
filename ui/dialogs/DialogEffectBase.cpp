/*
 * Caches the object's dialog on waking, for effects that raise its events.
 */
#include "ui/dialogs/DialogEffectBase.h"

#include "ui/dialogs/Dialog.h"

namespace vf {

void DialogEffectBase::Awake() { dialog = GetComponent<Dialog>(); }

} // namespace vf
