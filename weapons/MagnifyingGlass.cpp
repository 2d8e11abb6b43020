/*
 * Scales the wielder up in ActiveSkill and back in DeActiveSkill, pinning its bodies during the
 * growth; playerTransform must be set before Start, which finds the character through it.
 */
#include "weapons/MagnifyingGlass.h"

#include "core/Character.h"
#include "core/PlayerDirection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
        // Speeds are cleared so that motion from before the growth does not carry on after the
        // release.
        if (frozen) {
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
        // Release sets None on each non-static body; earlier constraints are not remembered.
        body->SetConstraints(frozen ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None);
    }
}

void MagnifyingGlass::ActiveSkill() {
    if (playerDirection) playerDirection->JumpTick = 0;
    Log::Info("MagnifyingGlass ActiveSkill");
    if (!playerTransform) return;
    // Frozen before the scale changes, so the bodies are already at rest when the joints meet the
    // new size.
    FreezeWielder(true);
    // z stays 1: the fighter is flat, and a zero depth scale would only break the matrix.
    playerTransform->SetLocalScale({scale, scale, 1});
    TaskUtil::Schedule(this, kSettleSeconds, [this] { FreezeWielder(false); });
}

void MagnifyingGlass::DeActiveSkill() {
    Log::Info("MagnifyingGlass DeActiveSkill");
    if (playerTransform) playerTransform->SetLocalScale({1, 1, 1});
}

} // namespace vf
