/*
 * Uses time as both state and size: zero means untouched, a positive value means shrinking.
 */
#include "arenas/props/chutebloc.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void chutebloc::OnEnable() {
    time = 0;
    transform()->SetLocalScale(WholeScale());
    if (auto* body = GetComponent<Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void chutebloc::OnCollisionEnter2D(const Collision2D&) {
    // Later touches must not reset a running shrink, or the block would jump back to full size.
    if (time == 0) time = kStartTime;
}

void chutebloc::FixedUpdate() {
    if (!(time > 0)) return;
    transform()->SetLocalScale({time, time / 2.96f, time});
    time -= 0.02f;
    if (time < 0.05f) gameObject()->SetActive(false);
}

} // namespace vf
