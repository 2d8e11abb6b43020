/*
 * Spends itself on the first matching touch, then scales the bodies found under the touched part's
 * parent.
 */
#include "core/rig/ColideResetJump.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void ColideResetJump::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !mutation) return;
    GameObject* go = other->gameObject();
    if (go->layer() != 9 && go->layer() != 11) return;
    // Cleared before anything else, so a second part entering finds the pick-up already spent,
    // even when no parent exists to grow.
    mutation = false;
    Stickman = go;
    gameObject()->SetActive(false);
    Transform* parent = Stickman->transform()->parent();
    if (!parent) return;
    for (Rigidbody2D* body : parent->gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
        Vector3 s = body->transform()->localScale();
        body->transform()->SetLocalScale({s.x * 1.3f, s.y * 1.3f, s.z});
    }
}

} // namespace vf
