/*
 * Activates the linked object on every enable; an unset reference is skipped.
 */
#include "core/hits/explsionActiveKnockBack.h"

#include "platform/core/GameObject.h"

namespace vf {

void explsionActiveKnockBack::OnEnable() {
    if (KnockBack) KnockBack->SetActive(true);
}

} // namespace vf
