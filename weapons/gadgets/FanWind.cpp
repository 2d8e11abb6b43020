/*
 * Empties the list of pushed bodies each physics step and refills it from the trigger reports, so
 * a body with several colliders inside is pushed once a step.
 */
#include "weapons/gadgets/FanWind.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void FanWind::FixedUpdate() { blown_.clear(); }

void FanWind::OnTriggerStay2D(Collider2D* other) {
    if (!other || !((colliderMask >> other->gameObject()->layer()) & 1u)) return;
    Rigidbody2D* body = other->attachedRigidbody();
    if (!body || body->bodyType() != RigidbodyType2D::Dynamic) return;
    if (std::find(blown_.begin(), blown_.end(), body) != blown_.end()) return;
    blown_.push_back(body);
    // Force is mass times acceleration: at 30, a mass of 2 gets a force of 60.
    body->AddForce(transform()->right() * (acceleration * body->mass()));
}

} // namespace vf
