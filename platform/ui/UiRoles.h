// Which interface roles a component plays (rect, graphic, group, mask, layout, fitter, canvas, control,
// focus markers), found once per concrete type and remembered, so walking a canvas every frame costs
// no dynamic casts. Used by the canvas walk, the focus navigator and the canvas-group checks of
// controls.
#pragma once

#include <cstdint>

namespace vf {

class Component;

enum UiRole : uint32_t {
    kRoleRectTransform = 1u << 0,
    kRoleGraphic = 1u << 1,
    kRoleCanvasGroup = 1u << 2,
    kRoleRectMask = 1u << 3,
    kRoleLayoutGroup = 1u << 4,
    kRoleContentSizeFitter = 1u << 5,
    kRoleCanvas = 1u << 6,
    kRoleSelectable = 1u << 7,
    kRolePlayerFocusScope = 1u << 8,
    kRoleNoKeyNavigation = 1u << 9,
};

// The roles of the component's concrete type; each role's class can then be reached by static_cast.
uint32_t UiRolesOf(const Component* component);

} // namespace vf
