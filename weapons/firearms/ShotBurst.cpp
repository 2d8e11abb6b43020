/*
 * Moves an idle burst to the shot's x and y, keeping its own z, then switches it on.
 */
#include "weapons/firearms/ShotBurst.h"

#include "platform/core/GameObject.h"

namespace vf {

void ShotBurst::Show(GameObject* burst, const Transform* at) {
    if (!burst || !at || burst->activeSelf()) return;
    Vector3 p = at->position();
    burst->transform()->SetPosition({p.x, p.y, burst->transform()->position().z});
    burst->SetActive(true);
}

} // namespace vf
