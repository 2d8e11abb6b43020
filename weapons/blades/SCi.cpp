/*
 * Lengthens the blade parts when the skill fires and restores them when the reload counter reaches
 * kShrinkAt.
 */
#include "weapons/blades/SCi.h"

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

// Scaling by 5 moves a base at 0.5 out to 2.5, and the shift of 0.5 * (1 - 5) = -2 brings it back
// to 0.5.
void SCi::Stretch(bool longer) {
    for (Transform* part : parts) {
        if (!part) continue;
        Vector3 scale = part->localScale();
        part->SetLocalScale({longer ? scale.x * kStretch : scale.x / kStretch, scale.y, scale.z});
        // The blade's base stays where it leaves the handle.
        part->SetLocalPosition({longer ? bladeBase * (1 - kStretch) : 0, 0, 0});
    }
}

Rigidbody2D* SCi::HandledBody() const { return Bras; }

void SCi::FireSkill() {
    ShowSign(Color::Black());
    Stretch(true);
}

void SCi::Timers() {
    // Equality makes the division run once per stretch.
    if (Cooldown == kShrinkAt) Stretch(false);
}

} // namespace vf
