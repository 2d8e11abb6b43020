/*
 * Starts a countdown on touch and switches the shot off when it reaches 1; from 0 it just runs
 * negative.
 */
#include "weapons/firearms/ball.h"

#include "core/hits/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "weapons/firearms/ShotBurst.h"

namespace vf {

void ball::OnEnable() { TimeDestroy = 0; }

void ball::FixedUpdate() {
    --TimeDestroy;
    if (TimeDestroy != 1) return;
    gameObject()->SetActive(false);
    if (!IsViolet) ShotBurst::Show(shootExplosion, transform());
}

void ball::OnCollisionEnter2D(const Collision2D& collision) {
    // Further touches cannot prolong a running countdown.
    if (TimeDestroy > 0) return;
    // The shot goes at 1, so 2 lasts one step.
    if (InstantDestroy) TimeDestroy = 2;
    else if (collision.gameObject && collision.gameObject->CompareTag(Tags::arme)) TimeDestroy = 4;
    else TimeDestroy = 5;
}

} // namespace vf
