#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace vf {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object->transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->isActiveAndEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

} // namespace vf
