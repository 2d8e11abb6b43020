/*
 * Grows the bubble by growFactor each physics step until sizeMax or the first counted hit, which
 * ends growth until the object is enabled again.
 */
#include "core/control/BouclierAbility.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision2D.h"

namespace vf {

void BouclierAbility::Awake() { baseSize = transform()->localScale().x; }

void BouclierAbility::ApplyScale() { transform()->SetLocalScale({size, size, 1}); }

void BouclierAbility::OnEnable() {
    size = baseSize;
    ApplyScale();
    attackedShield = false;
    reachMaxSize = false;
}

void BouclierAbility::FixedUpdate() {
    if (size < sizeMax && !attackedShield) {
        size += growFactor;
        ApplyScale();
    }
    // With sizeMax 6 the bubble counts as grown above 5, and hits before that are ignored.
    if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void BouclierAbility::OnCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("arme") || !reachMaxSize) return;
    attackedShield = true;
    if (size > 0) {
        size -= 1;
        ApplyScale();
    }
}

} // namespace vf
