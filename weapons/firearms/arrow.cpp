/*
 * Steers a shot along its velocity until the first touch, then counts down to its burst. OnEnable
 * resets the state for reuse.
 */
#include "weapons/firearms/arrow.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/firearms/ShotBurst.h"

namespace vf {

void arrow::Awake() { rb_ = GetComponent<Rigidbody2D>(); }

void arrow::OnEnable() {
    HasTouch = false;
    TimeDestroy = 0;
}

void arrow::FixedUpdate() {
    --TimeDestroy;
    // Set to 8 on touch, the count gets here in 7 steps; from 0 it only runs negative and never
    // matches.
    if (TimeDestroy == 1) {
        gameObject()->SetActive(false);
        if (rb_) rb_->SetConstraints(RigidbodyConstraints2D::None);
        ShotBurst::Show(shootExplosion, transform());
        return;
    }
    if (!HasTouch && rb_) {
        Vector2 v = rb_->velocity();
        // Turned by the solver, not teleported, so the world need not look for its contacts anew.
        if (v.SqrMagnitude() > 0) rb_->MoveRotation(std::atan2(v.y, v.x) * kRad2Deg - angleRot);
    }
}

void arrow::OnCollisionEnter2D(const Collision2D&) {
    if (HasTouch) return;
    HasTouch = true;
    if (TimeDestroy < 1) TimeDestroy = kStuckSteps;
    if (rb_) rb_->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
}

} // namespace vf
