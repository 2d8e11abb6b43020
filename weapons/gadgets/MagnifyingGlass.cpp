/*
 * Changes the size of the wielder's root when the skill starts and sets it back to 1 when it ends,
 * both times after moving the root to the pivot. Start finds the Character that the pivot needs;
 * without one the scaling still happens, about the root's current place.
 */
#include "weapons/gadgets/MagnifyingGlass.h"

#include "core/control/PlayerDirection.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/TaskUtil.h"

namespace vf {

void MagnifyingGlass::Start() {
    if (!playerTransform) return;
    character = playerTransform->gameObject()->GetComponent<Character>();
    if (!playerDirection && character) playerDirection = character->playerDirection;
}

void MagnifyingGlass::FreezeWielder(bool frozen) {
    if (!playerTransform) return;
    for (Rigidbody2D* body : playerTransform->gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
        if (body->bodyType() == RigidbodyType2D::Static) continue;
        // The weapons waiting in the holder are not in the world: nothing moves to stop there.
        if (frozen && body->isActiveAndEnabled()) {
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
        body->SetConstraints(frozen ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None);
    }
}

void MagnifyingGlass::PivotUnderWielder() {
    if (!character || !character->Corps1) return;
    Bounds2D soles;
    for (GameObject* foot : {character->Pied1, character->Pied2})
        if (auto* shape = foot ? foot->GetComponent<Collider2D>() : nullptr) soles.Encapsulate(shape->bounds());
    const Vector3 root = playerTransform->position();
    // With no foot collider found the bounds stay empty, and the root keeps its own height.
    const Vector2 pivot{character->Corps1->transform()->position().x, soles.IsEmpty() ? root.y : soles.min.y};
    const Vector2 shift = pivot - root.xy();
    const Vector3 size = playerTransform->localScale();
    playerTransform->SetPosition({pivot.x, pivot.y, root.z});
    // The parts keep their places in the world.
    for (Transform* part : playerTransform->children()) {
        Vector3 p = part->localPosition();
        // The world shift is divided by the root's scale to get a local one: at scale 1.6, a root
        // moved 0.8 to the right takes 0.5 off the part's local x. This counts on a root that is
        // not turned and has no zero scale.
        part->SetLocalPosition({p.x - shift.x / size.x, p.y - shift.y / size.y, p.z});
    }
}

void MagnifyingGlass::ActiveSkill() {
    if (playerDirection) playerDirection->JumpTick = 0;
    Log::Info("MagnifyingGlass ActiveSkill");
    if (!playerTransform) return;
    FreezeWielder(true);
    // Has to come before the scaling, which works about wherever the root then is.
    PivotUnderWielder();
    // z stays 1: the fighter is flat, and a zero depth scale would only break the matrix.
    playerTransform->SetLocalScale({scale, scale, 1});
    TaskUtil::Schedule(this, kSettleSeconds, [this] { FreezeWielder(false); });
}

void MagnifyingGlass::DeActiveSkill() {
    Log::Info("MagnifyingGlass DeActiveSkill");
    if (!playerTransform) return;
    // Runs while the root still has its grown size, so the shift is divided by that scale.
    PivotUnderWielder();
    playerTransform->SetLocalScale({1, 1, 1});
}

} // namespace vf
