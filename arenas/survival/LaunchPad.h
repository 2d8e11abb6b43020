// A launch pad of the Survival course: whatever body enters the zone above it is thrown straight
// up, fast enough to rise `rise` units (a fighter's ragdoll, every part at once, reaches the next
// tier of platforms).
#pragma once

#include "platform/core/Component.h"

namespace vf {

class LaunchPad final : public Component {
public:
    float rise = 20;

    // The upward speed that lifts a body `rise` units against gravity of that strength.
    static float LaunchSpeed(float rise, float gravity);

    void OnTriggerEnter2D(Collider2D* other) override;
};

} // namespace vf
