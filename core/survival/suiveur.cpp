/*
 * Each step closes a share of the gap to the target: with speed 12 and a step of 0.02 that is 24
 * percent, so the follower eases in. Without a target it stays put.
 */
#include "core/survival/suiveur.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vf {

void suiveur::FixedUpdate() {
    if (!Joueur) return;
    const Vector3 target = Joueur->transform()->position();
    const Vector3 own = transform()->position();
    xpos = speed * (target.x - own.x);
    ypos = speed * (delay + target.y - own.y);
    const float dt = Time::fixedDeltaTime();
    transform()->SetPosition({own.x + xpos * dt, own.y, own.z});
    const Vector3 moved = transform()->position();
    transform()->SetPosition({moved.x, moved.y + ypos * dt, moved.z});
}

} // namespace vf
