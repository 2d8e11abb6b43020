/*
 * Decides whether controls react by climbing from an object to the hierarchy root.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiRoles.h"

namespace vf {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object->transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject()->components()) {
            // The static cast below is valid only after this role check.
            if (!(UiRolesOf(component.get()) & kRoleCanvasGroup)) continue;
            auto* group = static_cast<const CanvasGroup*>(component.get());
            if (group->isActiveAndEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

} // namespace vf
