/*
 * Burns and pushes fighters for a fixed number of physics steps after activation; OnEnable resets
 * the age and both burn flags, so the same object can be lit again.
 */
#include "core/props/FireBreath.h"

#include "core/props/PropHarm.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {

void FireBreath::OnEnable() {
    age_ = 0;
    burnt_[0] = burnt_[1] = false;
    SoundManager::PlayOneShot(sound, 0.8f);
}

void FireBreath::FixedUpdate() {
    if (++age_ >= lifeSteps) gameObject()->SetActive(false);
}

void FireBreath::OnTriggerEnter2D(Collider2D* other) {
    GameObject* part = other ? other->gameObject() : nullptr;
    const int side = PropHarm::SideOf(part);
    if (side < 0) return;
    // Scaling the impulse by mass gives light and heavy parts the same change of speed, even on a
    // fighter already burnt.
    if (Rigidbody2D* body = other->attachedRigidbody())
        body->AddForce(transform()->right() * (pushUnitsPerSecond * body->mass()), ForceMode2D::Impulse);
    if (!PropHarm::IsBody(part) || burnt_[side]) return;
    burnt_[side] = true;
    PropHarm::Hurt(side, damage);
}

} // namespace vf
