/*
 * Sorts a component's concrete type into a bit mask of interface roles and remembers the answer
 * per thread, so the cache needs no lock. The casts run when a thread first meets a type; later
 * calls are a single lookup.
 */
#include "platform/ui/UiRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/NoKeyNavigation.h"
#include "platform/ui/PlayerFocusScope.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace vf {

uint32_t UiRolesOf(const Component* component) {
    // Keyed by the type's info object; a type seen under two info objects is merely classified twice.
    thread_local std::unordered_map<const std::type_info*, uint32_t> known;
    // Dereferencing gives the runtime type rather than Component; a null component makes typeid
    // throw std::bad_typeid.
    const std::type_info* type = &typeid(*component);
    if (auto it = known.find(type); it != known.end()) return it->second;
    uint32_t roles = 0;
    // The tests are independent, so roles combine: a type that is both a LayoutGroup and a
    // ContentSizeFitter gets 16 | 32 = 48.
    if (dynamic_cast<const RectTransform*>(component)) roles |= kRoleRectTransform;
    if (dynamic_cast<const Graphic*>(component)) roles |= kRoleGraphic;
    if (dynamic_cast<const CanvasGroup*>(component)) roles |= kRoleCanvasGroup;
    if (dynamic_cast<const RectMask*>(component)) roles |= kRoleRectMask;
    if (dynamic_cast<const LayoutGroup*>(component)) roles |= kRoleLayoutGroup;
    if (dynamic_cast<const ContentSizeFitter*>(component)) roles |= kRoleContentSizeFitter;
    if (dynamic_cast<const Canvas*>(component)) roles |= kRoleCanvas;
    if (dynamic_cast<const Selectable*>(component)) roles |= kRoleSelectable;
    if (dynamic_cast<const PlayerFocusScope*>(component)) roles |= kRolePlayerFocusScope;
    if (dynamic_cast<const NoKeyNavigation*>(component)) roles |= kRoleNoKeyNavigation;
    // A type with no role is stored as 0 and still found next time, since the lookup tests
    // presence, not value.
    known.emplace(type, roles);
    return roles;
}

} // namespace vf
