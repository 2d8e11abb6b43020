/*
 * Grows an object's scale step by step and halts it at the first qualifying contact. Both contact
 * callbacks feed Met, which raises STOP and loads the countdown that FixedUpdate runs down.
 * OnEnable restores all of this, so a reused object must be deactivated and shown again to hit
 * once more.
 */
#include "core/hits/explosion.h"

#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"

namespace vf {

void explosion::Start() { coll = GetComponent<CircleCollider2D>(); }

void explosion::OnEnable() {
    // The first showing keeps the size it was given; every later one starts from it again.
    if (!awake_) {
        startTaille_ = taille;
        awake_ = true;
    }
    taille = startTaille_;
    transform()->SetLocalScale({taille, taille, taille});
    timeToReset = 1;
    STOP = false;
    // Looked up here rather than through coll, which stays empty until Start has run.
    if (auto* circle = GetComponent<CircleCollider2D>()) circle->SetEnabled(true);
}

void explosion::FixedUpdate() {
    if (timeToReset < 2) {
        // The scale is applied before taille grows, so with a start of 1 the first step keeps 1
        // and the second shows 2.
        transform()->SetLocalScale({taille, taille, taille});
        taille += 1;
    } else {
        // Counting from 200 down to 1 takes 199 steps; growth then resumes, while STOP and the
        // disabled collider last until the next OnEnable.
        --timeToReset;
    }
}

void explosion::Met(const GameObject* other, bool trigger) {
    if (STOP || !other) return;
    int layer = other->layer();
    if (layer != 8 && layer != 11 && !(trigger && layer == 20)) return;
    if (coll) coll->SetEnabled(false);
    STOP = true;
    timeToReset = kPauseSteps;
}

void explosion::OnCollisionEnter2D(const Collision2D& collision) { Met(collision.gameObject, false); }

void explosion::OnTriggerEnter2D(Collider2D* other) { Met(other ? other->gameObject() : nullptr, true); }

} // namespace vf
