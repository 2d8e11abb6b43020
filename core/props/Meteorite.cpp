/*
 * Cycles a reusable meteor between falling and bursting: OnEnable sets up the fall, the first
 * collision swaps rock for blast, and FixedUpdate deactivates the object when either ends.
 */
#include "core/props/Meteorite.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Meteorite::OnEnable() {
    bursting_ = false;
    if (rock) rock->SetActive(true);
    if (blast) blast->SetActive(false);
    if (rockCollider) rockCollider->SetEnabled(true);
    if (rb) {
        // The last burst froze the body, so the constraints are lifted before the velocity is set.
        rb->SetConstraints(RigidbodyConstraints2D::None);
        rb->SetVelocity(fallVelocity);
    }
}

void Meteorite::OnCollisionEnter2D(const Collision2D&) {
    if (bursting_) return;
    bursting_ = true;
    if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    if (rockCollider) rockCollider->SetEnabled(false);
    if (rock) rock->SetActive(false);
    if (blast) blast->SetActive(true);
}

void Meteorite::FixedUpdate() {
    // With no blast set, a burst ends at the next check.
    const bool spent = bursting_ ? !(blast && blast->activeSelf()) : transform()->position().y < lowestY;
    if (spent) gameObject()->SetActive(false);
}

} // namespace vf
