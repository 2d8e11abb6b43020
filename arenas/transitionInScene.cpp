/*
 * Steps one alpha value up or down as Transition says and writes it to the sprite, keeping its
 * colour. Enabling sets only the direction, so the alpha continues from its last value.
 */
#include "arenas/transitionInScene.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {

void transitionInScene::Start() { Transition = OneTime; }

void transitionInScene::OnEnable() { Transition = true; }

void transitionInScene::FixedUpdate() {
    if (Transition) {
        if (Transparent < 1) {
            Transparent = std::min(Transparent + SpeedTrans, 1.0f);
            // Looks one step ahead, so at 0.05 the flash turns back near 0.9.
            if (Transparent + SpeedTrans > 0.9f && !OneTime) Transition = false;
        }
    } else {
        Transparent = std::max(Transparent - SpeedTrans, 0.0f);
    }
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = sprite->color.WithAlpha(Transparent);
}

} // namespace vf
