/*
 * Turns a body against its own tilt, and goes on refreshing the spin during a stun so that
 * correction resumes from the current tilt.
 */
#include "core/rig/Equilibre.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Equilibre::Awake() { rb2D = GetComponent<Rigidbody2D>(); }

void Equilibre::FixedUpdate() {
    if (!rb2D) return;
    // A stun of 10 decays to 8.18, then 6.53, and so on.
    if (stun < 1) rb2D->MoveRotation(rb2D->rotation() + revSpeed * Time::fixedDeltaTime());
    else stun = (stun - 1) / 1.1f;
    rot = transform()->rotation().z;
    revSpeed = rot * RotateSpeed;
}

} // namespace vf
