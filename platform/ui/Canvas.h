// The root of an interface: its rect is the whole 1280 x 720 screen and one UI unit is one logical
// pixel ("screen space overlay"). Enabled root canvases are drawn by the UI render pass in order of
// sortingOrder (higher on top; equal orders in the order they were enabled) and receive pointer
// events in the reverse order. A canvas below another canvas is part of that one's hierarchy; while
// disabled, it hides its subtree.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class Canvas final : public Component {
public:
    int sortingOrder = 0;

    // A canvas with no canvas above it.
    bool isRootCanvas() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vf
