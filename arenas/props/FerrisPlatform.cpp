/*
 * Runs a platform through an endless cycle of rising, waiting and sinking, one state per physics
 * step. The step that changes state does not move the platform, and there is no wait at the
 * bottom.
 */
#include "arenas/props/FerrisPlatform.h"

#include "arenas/props/PropMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace vf {

void FerrisPlatform::Awake() {
    _state = FerrisState::MoveUp;
    if (!platform) {
        Log::Warning("FerrisPlatform on " + name() + ": no platform to move");
        return;
    }
    // The starting height becomes the lower end of the ride.
    _bottomY = platform->position().y;
}

void FerrisPlatform::FixedUpdate() {
    if (!platform || !topTransform) return;
    const float dt = Time::deltaTime();
    const float y = platform->position().y;
    switch (_state) {
    case FerrisState::MoveUp:
        // Tested before moving, so the last step may pass the top slightly: at speed 2 and dt
        // 0.02, by less than 0.04.
        if (y < topTransform->position().y) {
            PropMotion::Translate(platform, {0, upSpeed * dt});
        } else {
            _state = FerrisState::OnTop;
            // Without this reset the next wait would end at once, with the old time still counted.
            _onTopTime = 0;
        }
        break;
    case FerrisState::OnTop:
        if (_onTopTime < OnTopDuration) _onTopTime += dt;
        else _state = FerrisState::MoveDown;
        break;
    case FerrisState::MoveDown:
        if (y > _bottomY) PropMotion::Translate(platform, {0, -downSpeed * dt});
        else _state = FerrisState::MoveUp;
        break;
    }
}

} // namespace vf
