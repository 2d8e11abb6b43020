/*
 * While its countdown is at least 1, lifts the object 0.5 world units in a physics step in which
 * its trigger overlaps a collider tagged "sol" or "rebond".
 */
#include "core/rig/PropulseurPosition.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace vf {

void PropulseurPosition::Start() { time = 200; }

void PropulseurPosition::FixedUpdate() {
    // The count stops at -4, so it can't wrap.
    if (time >= -3) --time;
}

void PropulseurPosition::OnTriggerStay2D(Collider2D* other) {
    if (time < 1 || !other) return;
    GameObject* go = other->gameObject();
    if (!go->CompareTag("sol") && !go->CompareTag("rebond")) return;
    // Several overlapping ground pieces still push once per step.
    int64_t step = Time::fixedStepCount();
    if (step == lastPushStep_) return;
    lastPushStep_ = step;
    transform()->Translate({0, 0.5f, 0}, Space::World);
}

} // namespace vf
