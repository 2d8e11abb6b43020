/*
 * Closes the gap at three times its length per second, so the camera slows as it arrives; delay
 * shifts the aim sideways.
 */
#include "core/camera/camerafollow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vf {

void camerafollow::FixedUpdate() {
    if (!Joueur) return;
    Vector3 j = Joueur->transform()->position();
    Vector3 c = transform()->position();
    xpos = (delay + j.x - c.x) * 3;
    ypos = (j.y - c.y) * 3;
    float dt = Time::fixedDeltaTime();
    transform()->SetPosition({c.x + xpos * dt, c.y + ypos * dt, c.z});
}

} // namespace vf
