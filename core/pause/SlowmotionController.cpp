/*
 * Eases the global time scale up or down once per physics step, depending on whether a stick is
 * touched, and sets the overlay's darkness from the result. The current scale is read back from
 * Time at each step; only the two smoothing velocities and firstTouched carry over between steps.
 */
#include "core/pause/SlowmotionController.h"

#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "services/SmoothDamp.h"

namespace vf {

void SlowmotionController::Awake() { Time::SetTimeScale(1); }

bool SlowmotionController::AStickIsTouched() {
    const DualJoystickTouchContoller* sticks = DualJoystickTouchContoller::Instance;
    if (!sticks) return false;
    return (sticks->leftJoystick && sticks->leftJoystick->IsTouching) ||
           (sticks->rightJoystick && sticks->rightJoystick->IsTouching);
}

void SlowmotionController::ShowOverlay(float timeScale) {
    if (hubImage) hubImage->color = Color{0, 0, 0, Mathf::Clamp01(1 - timeScale)};
}

void SlowmotionController::FixedUpdate() {
    if (!setting.UsingSlowmtion) return;
    const bool touching = AStickIsTouched();
    if (touching) firstTouched = true;
    if (!firstTouched) return;
    // The smoothing runs over the physics step itself, not over the slowed game time.
    const float step = Time::fixedDeltaTime();
    const float scale = Time::timeScale();
    if (touching && scale < 1) {
        // The velocity member carries the smoothing's speed from one step to the next; each
        // direction has its own.
        const float eased = SmoothDamp(scale, 1, fadeOutVelocity, setting.fadeOutTime, step);
        Time::SetTimeScale(eased);
        ShowOverlay(eased);
    } else if (!touching && scale > setting.slowMotionScale) {
        // Easing stops at slowMotionScale, so with 0.3 the overlay settles near an alpha of 0.7.
        const float eased = SmoothDamp(scale, setting.slowMotionScale, fadeInVelocity, setting.fadeInTime, step);
        Time::SetTimeScale(eased);
        if (setting.UsingBlackScreen) ShowOverlay(eased);
    }
}

} // namespace vf
