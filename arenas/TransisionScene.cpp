/*
 * Moves one alpha value towards its target and writes it to the sprite; OnEnable and Start set the
 * flag to opposite values, so the later call decides the direction.
 */
#include "arenas/TransisionScene.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {

void TransisionScene::Start() { Transition = false; }

void TransisionScene::OnEnable() { Transition = true; }

void TransisionScene::FixedUpdate() {
    Transparent = Mathf::MoveTowards(Transparent, Transition ? 1.0f : 0.0f, SpeedTrans);
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = Color{0, 0, 0, Transparent};
}

} // namespace vf
