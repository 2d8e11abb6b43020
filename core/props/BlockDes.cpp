/*
 * Wears a block down through weapon contacts, using Hp as strength, grey level and knock volume at
 * once; OnDisable restores it for the next use.
 */
#include "core/props/BlockDes.h"

#include "core/hits/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collision2D.h"
#include "services/SoundManager.h"

namespace vf {
namespace {
constexpr float kWearPerHit = 0.06f;
} // namespace

void BlockDes::Start() { Hp = 1; }

void BlockDes::OnDisable() {
    Hp = 1;
    if (AppBlock) AppBlock->color = Color::White();
}

void BlockDes::OnCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::arme)) return;
    Hp -= kWearPerHit;
    // Sixteen hits leave about 0.04 and the seventeenth takes Hp below zero; the return then skips
    // the tint and the knock.
    if (Hp <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (AppBlock) AppBlock->color = Color{Hp, Hp, Hp, 1};
    if (!Block) return;
    const AudioClip* clips[] = {CoupArme1, CoupArme2, CoupArme3};
    SoundManager::PlayOneShot(clips[Random::Range(0, 3)], Hp);
}

} // namespace vf
