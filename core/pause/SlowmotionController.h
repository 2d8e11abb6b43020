// Slows the fight while nobody touches a stick: once a stick has been touched in the scene, each
// physics step eases the game's time scale toward the setting's slow speed while both sticks are
// free (darkening the screen by 1 - time scale) and back to full speed while one is touched
// (clearing the overlay the same way).
#pragma once

#include "core/pause/SlowMotionSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Image;

class SlowmotionController final : public Component {
public:
    SlowMotionSetting setting;
    // A full-screen interface image over the fight, black with the overlay's alpha.
    Ref<Image> hubImage;
    float fadeOutVelocity = 0;
    float fadeInVelocity = 0;
    // Set on the first step a stick is touched; until then the fight runs at full speed.
    bool firstTouched = false;

    void Awake() override;
    void FixedUpdate() override;

private:
    static bool AStickIsTouched();
    void ShowOverlay(float timeScale);
};

} // namespace vf
