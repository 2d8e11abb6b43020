/*
 * Counts steps of flight and, at the limit or on a touch, swaps itself for ObjectApparaitre
 * through Become.
 */
#include "weapons/firearms/appTimeOrCol.h"

#include "platform/core/GameObject.h"

namespace vf {

void appTimeOrCol::OnDisable() { time = 0; }

void appTimeOrCol::Become() {
    gameObject()->SetActive(false);
    if (!ObjectApparaitre) return;
    // Switched off before the move, so one still open restarts here; its own z is kept.
    ObjectApparaitre->SetActive(false);
    Vector3 at = transform()->position();
    ObjectApparaitre->transform()->SetPosition({at.x, at.y, ObjectApparaitre->transform()->position().z});
    ObjectApparaitre->SetActive(true);
}

void appTimeOrCol::FixedUpdate() {
    if (++time >= kFlightSteps) Become();
}

void appTimeOrCol::OnCollisionEnter2D(const Collision2D&) {
    time = 0;
    Become();
}

} // namespace vf
