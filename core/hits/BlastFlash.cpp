/*
 * Fades the added sprites together from their stored alphas to zero, starting over on each
 * OnEnable, which also plays the sound and applies the full alpha before the next frame's update.
 */
#include "core/hits/BlastFlash.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "services/SoundManager.h"

namespace vf {

void BlastFlash::Add(SpriteRenderer* sprite) {
    if (sprite) sprites_.push_back({sprite, sprite->color.a});
}

void BlastFlash::OnEnable() {
    if (sound) SoundManager::PlayOneShot(sound, 1);
    age_ = 0;
    Update();
}

void BlastFlash::Update() {
    // With seconds 0.24 and age 0.06, left is 0.75, so a sprite stored at 0.9 shows 0.675. A
    // duration of zero hides the sprites at once and avoids the division.
    float left = seconds > 0 ? std::max(0.0f, 1 - age_ / seconds) : 0;
    for (const Faded& f : sprites_)
        if (f.sprite) f.sprite->color.a = f.alpha * left;
    age_ += Time::deltaTime();
}

} // namespace vf
