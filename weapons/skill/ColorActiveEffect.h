// A readiness cue that tints one of the weapon's sprites while the skill is ready.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "weapons/skill/ActiveEffectBase.h"

namespace vf {

class SpriteRenderer;

class ColorActiveEffect final : public ActiveEffectBase {
public:
    Ref<SpriteRenderer> activeRender;
    Color normalColor = Color::White();
    Color activeColor = Color::White();

    void Active() override;
    void DeActive() override;
};

} // namespace vf
