// On a reloading weapon's ready sign (ReadySign): a soft halo in the lamp's colour that breathes
// while the lamp shows a ready colour, so a ready skill reads at a glance even when the camera is
// far out. Every weapon colours its lamp with a saturated colour when ready (cyan, yellow, red) and
// a grey while it reloads or works (white, grey, black), so the halo follows the lamp alone.
// Only drawing: it runs after the frame's steps and touches no body.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class SpriteRenderer;

class ReadyGlow final : public Component {
public:
    static constexpr float kSizeOfLamp = 2.3f;    // the halo's radius against the lamp's
    static constexpr float kBreathsPerSecond = 1.4f;
    static constexpr float kLowAlpha = 0.25f, kHighAlpha = 0.6f;

    Ref<SpriteRenderer> lamp, halo;

    // A lamp colour that means ready: one far from grey.
    static bool IsReadyColor(Color color);

    void LateUpdate() override;
};

} // namespace vf
