// Drives the screen ripple: while the first pointer is held the ripple is at full strength where it
// is, and once it lets go the strength dies away by Friction every frame. The ripple itself (a
// screen effect, RippleMaterial) is drawn over the whole frame while this component is enabled.
//
// Each frame: held: Amount = MaxAmount and the centre follows the pointer ("Ripple Mouse Clicked"
// logged as the press starts); then "_Amount" = Amount and Amount *= Friction.
#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace vf {

class ScreenEffect;

class RippleEffectController final : public Component {
public:
    // The effect the frame passes through; a ripple is made for it when none is given.
    std::shared_ptr<ScreenEffect> RippleMaterial;
    float MaxAmount = 50;
    float Friction = 0.9f;
    float Amount = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool held_ = false;
    // The effect in the render system, kept alive while it is there.
    std::shared_ptr<ScreenEffect> drawn_;
};

} // namespace vf
