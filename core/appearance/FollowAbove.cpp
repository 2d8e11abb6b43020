/*
 * Places the object after the frame's Update calls, keeping its own z depth.
 */
#include "core/appearance/FollowAbove.h"

#include "platform/core/GameObject.h"

namespace vf {

void FollowAbove::LateUpdate() {
    if (!target) return;
    Vector3 p = target->position();
    transform()->SetPosition({p.x, p.y + height, transform()->position().z});
    transform()->SetEulerZ(0);
}

} // namespace vf
