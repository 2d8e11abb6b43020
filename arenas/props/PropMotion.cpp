/*
 * Picks the way to move on each call: an active kinematic body takes precedence, and the transform
 * is the fallback.
 */
#include "arenas/props/PropMotion.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf::PropMotion {
namespace {

Rigidbody2D* KinematicBody(Transform* transform) {
    auto* body = transform->gameObject()->GetComponent<Rigidbody2D>();
    return body && body->isActiveAndEnabled() && body->bodyType() == RigidbodyType2D::Kinematic ? body : nullptr;
}

} // namespace

void Translate(Transform* transform, Vector2 worldDelta) {
    // MovePosition takes a target, not an offset, so the delta is added to the body's position.
    if (Rigidbody2D* body = KinematicBody(transform)) body->MovePosition(body->position() + worldDelta);
    else transform->Translate(worldDelta, Space::World);
}

} // namespace vf::PropMotion
