/*
 * Measures each sprite's radius against the collider's once, in Awake, then rescales the sprites
 * from the collider in LateUpdate, after the frame's updates.
 */
#include "weapons/blades/CircleRim.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"

namespace vf {

void CircleRim::Awake() {
    circle_ = GetComponent<CircleCollider2D>();
    rings_ = gameObject()->GetComponents<SpriteRenderer>();
    // Falls back to 1, so a missing or zero radius is not divided by.
    const float radius = circle_ && circle_->radius() > 0 ? circle_->radius() : 1;
    for (SpriteRenderer* ring : rings_) scales_.push_back(ring->radius / radius);
}

void CircleRim::LateUpdate() {
    if (!circle_) return;
    for (size_t i = 0; i < rings_.size(); ++i) rings_[i]->radius = circle_->radius() * scales_[i];
}

} // namespace vf
