/*
 * Start records the wielder's sprites with their own alpha; FireSkill places and opens the circle
 * and turns the ghost on; Phases then works from Cooldown, shrinking the circle, ending the ghost
 * and last putting the circle away. Ghost reads the recorded list both ways, so Start must have
 * run before the skill fires.
 */
#include "weapons/blades/Faux.h"

#include <algorithm>

#include "core/hits/Tags.h"
#include "core/rig/FighterPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "progression/GameManager.h"

namespace vf {

void Faux::Start() {
    ReloadWeapon::Start();
    faded_.clear();
    if (PlayerParent) Collect(PlayerParent->transform());
}

void Faux::Collect(Transform* t) {
    // Stops at the weapon holder and everything below it.
    if (weaponHolder && t == weaponHolder.Get()) return;
    GameObject* go = t->gameObject();
    // An object tagged arme is left out, but its children are still visited.
    if (!go->CompareTag(Tags::arme))
        for (SpriteRenderer* sprite : go->GetComponents<SpriteRenderer>()) faded_.push_back({sprite, sprite->color.a});
    for (Transform* child : t->children()) Collect(child);
}

CircleCollider2D* Faux::Circle() const { return ObjectEnvoi ? ObjectEnvoi->GetComponent<CircleCollider2D>() : nullptr; }

void Faux::FireSkill() {
    if (ObjectEnvoi) {
        ObjectEnvoi->transform()->SetPosition(transform()->position());
        ObjectEnvoi->transform()->SetEulerZ(transform()->eulerZ());
        ObjectEnvoi->SetActive(true);
        // Reopens a circle the last use closed. It follows activation because CircleRim's Awake
        // measures the sprites against radius 1; if Awake waits for the first activation, setting
        // 15 earlier would spoil the shares.
        if (CircleCollider2D* circle = Circle()) circle->SetRadius(kCircleRadius);
    }
    ShowSign(Color::Black());
    Ghost(true);
}

void Faux::Phases() {
    if (Cooldown > kCircleUntil && ObjectEnvoi && ObjectEnvoi->activeSelf()) {
        // From 15 at 0.16 a step, the 94th shrink would go below zero and is held at 0.
        if (CircleCollider2D* circle = Circle()) circle->SetRadius(std::max(circle->radius() - kCircleShrink, 0.0f));
        ObjectEnvoi->transform()->SetPosition(transform()->position());
    }
    // Closed: the circle goes back to its pool.
    if (Cooldown == kCircleUntil && ObjectEnvoi) ObjectEnvoi->SetActive(false);
    // Tests for one exact value, so Cooldown must pass through every number on its way down.
    if (Cooldown == kGhostEndsAt) Ghost(false);
}

void Faux::Ghost(bool on) {
    ghost_ = on;
    // Back on the side's layer: fighter 2 fights on fighter 1's side in two-player survival.
    GameManager* session = GameManager::Instance();
    const bool withFighter1 = !PlayerOneOrTwo || (session && session->TwoPlayerSurvival);
    const int layer = on ? FighterPrefab::kPassThroughLayer
                         : (withFighter1 ? FighterPrefab::kSideLayer1 : FighterPrefab::kSideLayer2);
    for (const Faded& f : faded_) {
        SpriteRenderer* sprite = f.sprite;
        if (!sprite) continue;
        // Works from the recorded alpha, so repeated calls don't fade further: 0.8 becomes 0.28
        // and returns to 0.8.
        sprite->color.a = on ? f.alpha * kGhostAlpha : f.alpha;
        sprite->gameObject()->SetLayer(layer);
    }
}

} // namespace vf
