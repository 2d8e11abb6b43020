// On a weapon's body: the hand that holds it and where. Whenever the weapon is shown it is first
// put in the hand's pose, grip on the hand's grip point and moving with it, so its hinge starts at
// rest wherever the hand has gone since the weapon was built. WeaponFactory adds and fills it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Rigidbody2D;

class WeaponGrip final : public Component {
public:
    Ref<Rigidbody2D> hand;
    Vector2 gripOnHand; // hand-local
    Vector2 grip;       // weapon-local (already mirrored for fighter 2)

    void OnEnable() override;
    // Puts the weapon's grip on the hand's, turned as the hand is.
    void PlaceInHand();
    // The grip's world position.
    Vector2 GripPoint() const;
    Vector2 HandGripPoint() const;
};

} // namespace vf
