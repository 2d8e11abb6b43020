/*
 * Builds the sign as a lamp object under the weapon with a halo object under the lamp, both plain
 * circles, and joins them through a ReadyGlow. The returned lamp is the handle: its fill colour is
 * not set here, and ReadyGlow reads it to light or hide the halo.
 */
#include "weapons/build/ReadySign.h"

#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "weapons/build/ReadyGlow.h"

namespace vf {
namespace {

// Over the weapon's parts and the hand that holds it.
constexpr int kOverWeaponOrder = 6;

} // namespace

SpriteRenderer* ReadySign::Add(GameObject* weapon, const WeaponMount& mount, Vector2 at, float radius) {
    GameObject* go = GameObject::Create("ReadySign", weapon->transform());
    go->transform()->SetLocalPosition({mount.playerTwo ? -at.x : at.x, at.y, 0});
    auto* lamp = go->AddComponent<SpriteRenderer>();
    lamp->SetCircle(radius);
    lamp->outlineColor = {0.05f, 0.06f, 0.1f, 1};
    lamp->outlineWidth = radius * 0.4f;
    lamp->sortingLayerOrder = mount.sortingLayerOrder;
    lamp->sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    GameObject* halo = GameObject::Create("Glow", go->transform());
    auto* glow = halo->AddComponent<SpriteRenderer>();
    glow->SetCircle(radius * ReadyGlow::kSizeOfLamp);
    glow->sortingLayerOrder = mount.sortingLayerOrder;
    // One below the lamp, which still leaves the halo 5 above the weapon's own order.
    glow->sortingOrder = lamp->sortingOrder - 1;
    glow->SetEnabled(false);
    auto* breathing = go->AddComponent<ReadyGlow>();
    breathing->lamp = lamp;
    breathing->halo = glow;
    return lamp;
}

} // namespace vf
