#include "arenas/props/roundGo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

namespace {
// It waits this many steps before it turns.
constexpr int kStillSteps = 150;
} // namespace

void roundGo::Start() {
    sens = Random::Range(-5, 5);
    if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::FixedUpdate() {
    time += 1;
    if (time <= kStillSteps) return;
    // A kinematic body is turned by the physics world, so whoever stands on it is carried round.
    if (rb) rb->MoveRotation(rb->rotation() + turnSpeed);
    else transform()->Rotate(turnSpeed);
}

} // namespace vf
