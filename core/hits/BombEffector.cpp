#include "core/hits/BombEffector.h"

#include "platform/core/GameObject.h"

namespace vf {

void BombEffector::OnEnable() {
    if (!Effet) return;
    // Shown again from the start, also while the last one still plays.
    Effet->SetActive(false);
    Effet->SetActive(true);
}

} // namespace vf
