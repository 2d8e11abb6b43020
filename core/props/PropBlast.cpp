/*
 * Runs one blast from activation to switching itself off, counted in fixed steps. OnEnable rewinds
 * the step counter and the per-fighter hit marks, so the same object can go off again. FixedUpdate
 * then ages it, closes the harm window and redraws, while trigger contacts push and hurt.
 */
#include "core/props/PropBlast.h"

#include <algorithm>

#include "core/props/PropHarm.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {
namespace {
// The flash is gone after this many steps, the ring after the whole life.
constexpr int kFlashSteps = 8;
} // namespace

void PropBlast::OnEnable() {
    age_ = 0;
    hurt_[0] = hurt_[1] = false;
    if (area) area->SetEnabled(true);
    Draw();
    SoundManager::PlayOneShot(sound, 1);
}

void PropBlast::Draw() {
    const float t = static_cast<float>(age_);
    if (flash) flash->color.a = std::max(0.0f, 1 - t / kFlashSteps);
    if (shock) {
        const float life = static_cast<float>(std::max(lifeSteps, 1));
        // Grows from 35% to the full radius over the first half of the life: with radius 2.5 and
        // 30 steps, 0.875 at step 0 and 2.5 from step 15 on.
        shock->radius = radius * (0.35f + 0.65f * std::min(1.0f, t / (life * 0.5f)));
        shock->color.a = std::max(0.0f, 1 - t / life);
    }
}

void PropBlast::FixedUpdate() {
    ++age_;
    if (age_ == kHarmSteps && area) area->SetEnabled(false);
    Draw();
    if (age_ >= lifeSteps) gameObject()->SetActive(false);
}

void PropBlast::OnTriggerEnter2D(Collider2D* other) {
    GameObject* part = other ? other->gameObject() : nullptr;
    const int side = PropHarm::SideOf(part);
    if (side < 0 || age_ >= kHarmSteps) return;
    if (Rigidbody2D* body = other->attachedRigidbody()) {
        Vector2 away = (body->position() - transform()->position().xy()).Normalized();
        if (away == Vector2{}) away = {0, 1};
        body->AddForce(away * (pushUnitsPerSecond * body->mass()), ForceMode2D::Impulse);
    }
    // The push comes before this check, so weapons and further parts of a fighter already hurt are
    // still thrown.
    if (!PropHarm::IsBody(part) || hurt_[side]) return;
    hurt_[side] = true;
    PropHarm::Hurt(side, damage);
}

} // namespace vf
