/*
 * Keeps a weapon's grip point on the hand's when the weapon is built or shown. OnEnable sets the
 * pose first and then copies the hand's speeds; afterwards nothing here moves the weapon, and the
 * hinge holds it.
 */
#include "weapons/build/WeaponGrip.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void WeaponGrip::OnEnable() {
    PlaceInHand();
    // A weapon shown again would otherwise keep the speed it had when it was put away.
    if (auto* body = GetComponent<Rigidbody2D>(); body && hand) {
        body->SetVelocity(hand->velocity());
        body->SetAngularVelocity(hand->angularVelocity());
    }
}

void WeaponGrip::PlaceInHand() {
    if (!hand) return;
    Transform* handTransform = hand->transform();
    float angle = handTransform->eulerZ();
    float radians = angle * kDeg2Rad;
    // Turns the grip by the hand's angle to find how far it lies from the weapon's origin. At 90
    // degrees a grip of (1, 0) becomes (0, 1), so with the hand's grip point at (5, 2) the origin
    // goes to (5, 1).
    Vector2 turnedGrip{grip.x * std::cos(radians) - grip.y * std::sin(radians),
                       grip.x * std::sin(radians) + grip.y * std::cos(radians)};
    Vector2 at = HandGripPoint() - turnedGrip;
    transform()->SetEulerZ(angle);
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}

Vector2 WeaponGrip::GripPoint() const { return transform()->TransformPoint({grip.x, grip.y, 0}).xy(); }

Vector2 WeaponGrip::HandGripPoint() const {
    // Without a hand both grip points are the same, so the distance between them reads as zero.
    return hand ? hand->transform()->TransformPoint({gripOnHand.x, gripOnHand.y, 0}).xy() : GripPoint();
}

} // namespace vf
