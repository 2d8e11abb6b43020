/*
 * Sets the vertical speed of dynamic bodies entering the trigger and keeps their horizontal speed.
 */
#include "arenas/survival/LaunchPad.h"

#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

// From v² = 2gh: gravity of 9.81 and a height of 20 give about 19.8 units per second.
float LaunchPad::LaunchSpeed(float height, float gravity) { return std::sqrt(2 * std::fabs(gravity) * height); }

void LaunchPad::OnTriggerEnter2D(Collider2D* other) {
    Rigidbody2D* body = other ? other->attachedRigidbody() : nullptr;
    if (!body || body->bodyType() != RigidbodyType2D::Dynamic) return;
    const Vector2 v = body->velocity();
    body->SetVelocity({v.x, LaunchSpeed(rise, Physics2D::gravity().y)});
}

} // namespace vf
