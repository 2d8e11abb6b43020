/*
 * Runs a statue's cycle in physics steps with countTime as its state: negative is idle, positive
 * counts the warning down, and reaching 0 lights Fire.
 */
#include "core/props/FireDaragon.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {
namespace {
constexpr int kBlinkSteps = 5;
} // namespace

void FireDaragon::Awake() { countTime = kIdle; }

void FireDaragon::Show(const std::shared_ptr<const VectorDrawing>& sprite) {
    if (dragonRender) dragonRender->drawing = sprite;
}

void FireDaragon::FixedUpdate() {
    countDelay += 1;
    if (countDelay < DelayStartTime) return;
    if (countTime < 0) {
        Tick += 1;
        if (Tick > 0 && CoolDown > 0 && Tick % CoolDown == 0) {
            Show(activeSprite);
            countTime = DelayActiveTime;
        }
        return;
    }
    // kIdle returns above, so INT_MIN is not decremented; after a breath short of FireTime, 0
    // drops to -1, which also counts as idle.
    countTime -= 1;
    if (countTime % kBlinkSteps == 0) {
        const bool was = pingpong;
        pingpong = !pingpong;
        Show(was ? normalSprite : activeSprite);
    }
    if (countTime != 0) return;
    if (Fire) Fire->SetActive(true);
    Show(activeSprite);
    _fireTime += 1;
    if (_fireTime == FireTime) {
        _fireTime = 0;
        countTime = kIdle;
    }
}

} // namespace vf
