// Settings for a whole subtree of an interface: fading it (alpha multiplies the opacity of everything
// below; nested groups multiply), making its controls inert (interactable) and letting touches pass
// through it (blocksRaycasts). A disabled group has no effect.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every enabled group on this object and above lets controls react.
    static bool AllowsInteraction(const GameObject* object);
};

} // namespace vf
