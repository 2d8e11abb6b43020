// How hard a weapon contact reads on screen: a strength from 0 (a graze, a clash with no damage) to 1
// (a heavy hit), from the health it took and the speed of the swing. Sparks and flashes grow with
// it; from kHeavy on the fight adds a camera shake and a hit-stop. Presentation only: nothing in
// the simulation reads it.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace vf {

struct HitImpact {
    // A hit taking this much health (a heavy weapon's clean head or chest hit) reads as full damage.
    static constexpr float kFullDamage = 0.03f;
    // A swing this fast (world units per second) reads as full speed.
    static constexpr float kFullSpeed = 25.0f;
    static constexpr float kHeavy = 0.75f;

    Vector2 point;
    float strength = 0;

    // 0.7 of the strength comes from the damage, 0.3 from the speed; both are clamped to their full value.
    static float StrengthOf(float damage, float speed) {
        return 0.7f * Mathf::Clamp01(damage / kFullDamage) + 0.3f * Mathf::Clamp01(speed / kFullSpeed);
    }
    bool heavy() const { return strength >= kHeavy; }

    // Raised for every contact that shows sparks, after the physics step that made it.
    static Event<const HitImpact&>& Landed() {
        thread_local Event<const HitImpact&> event;
        return event;
    }
};

} // namespace vf
