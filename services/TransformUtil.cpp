/*
 * Switches direct children on or off through their game objects; a null parent is ignored.
 */
#include "services/TransformUtil.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vf {

void TransformUtil::ActiveChild(Transform* t, int index) {
    if (!t) return;
    // Without this check a bad index would match no child, and the loop would switch them all off.
    if (index < 0 || index >= t->childCount()) {
        Log::Error("TRANSFORMUTIL setchild ERROR: out of range! Index = " + std::to_string(index));
        return;
    }
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i == index);
}

void TransformUtil::DeactiveAllChilds(Transform* t) {
    if (!t) return;
    for (Transform* child : t->children()) child->gameObject()->SetActive(false);
}

} // namespace vf
