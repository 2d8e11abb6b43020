/*
 * Fills in the steps of a reloading weapon for the axe. FireSkill moves the axe's parts to the
 * skill layer, stops the torso turning and clears Impact; Phases then reads the falling Cooldown
 * to push the torso up, drive it down and undo both changes. Start has to run first, since
 * ToSkillLayer works from the parts recorded there. The rock comes separately, from the trigger
 * callback.
 */
#include "weapons/lunge/Hache.h"

#include <cmath>

#include "core/hits/Tags.h"
#include "core/rig/FighterPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"
#include "weapons/build/SkillObject.h"

namespace vf {
namespace {

constexpr float kGroundSearch = 1.5f; // how far below the head the ground is looked for

} // namespace

void Hache::Start() {
    ReloadWeapon::Start();
    Signs(SideColor());
    parts_.clear();
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        if (c->attachedRigidbody() == rb.Get()) parts_.push_back({c->gameObject(), c->gameObject()->layer()});
}

Rigidbody2D* Hache::HandledBody() const { return Bras; }

void Hache::Signs(Color color) {
    for (SpriteRenderer* sign : {symboleUlt.Get(), symboleUlt1.Get(), symboleUlt2.Get()})
        if (sign) sign->color = color;
}

void Hache::ToSkillLayer(bool on) {
    for (const Part& p : parts_) {
        if (!p.object) continue;
        const bool side1 = p.layer == FighterPrefab::kSideLayer1 || p.layer == FighterPrefab::kSecondLayer1;
        // The side is judged by the layer recorded at the start, not the current one: either layer
        // of fighter 1 leads to skill layer 1, and other layers lead to skill layer 2. Switching
        // off gives back each part's recorded layer, even where parts differ.
        p.object->SetLayer(!on ? p.layer : side1 ? FighterPrefab::kSkillLayer1 : FighterPrefab::kSkillLayer2);
    }
}

void Hache::FireSkill() {
    ToSkillLayer(true);
    if (Corps) Corps->SetConstraints(Corps->constraints() | RigidbodyConstraints2D::FreezeRotation);
    Signs(Color::White());
    Impact = false;
}

void Hache::Timers() {
    if (Cooldown <= 0) Signs(SideColor());
}

void Hache::Phases() {
    const float dt = Time::fixedDeltaTime();
    if (Cooldown > kLeapUntil) {
        if (Corps) Corps->AddForce(Vector2{direction.x * kSideways, kLeapUp} * dt, ForceMode2D::Impulse);
    } else if (Cooldown > kSmashUntil && Cooldown < kLeapUntil) {
        if (Corps) Corps->AddForce(Vector2{direction.x * kSideways, kSmashDown} * dt, ForceMode2D::Impulse);
        if (rb) rb->AddForce(Vector2{0, kAxeDown} * dt, ForceMode2D::Impulse);
    }
    if (Cooldown == kBackAt) {
        ToSkillLayer(false);
        if (Corps) Corps->SetConstraints(Corps->constraints() & ~RigidbodyConstraints2D::FreezeRotation);
    }
}

void Hache::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !(other->gameObject()->CompareTag(Tags::sol) || other->gameObject()->CompareTag(Tags::rebond))) return;
    // Contacts above 244, early in the leap, and those below 1 raise nothing.
    if (Impact || Cooldown < kRockFrom || Cooldown > kRockUntil) return;
    RaiseRock();
}

// The rock stands on the ground under the head, along the ground's slope.
void Hache::RaiseRock() {
    GameObject* rock = SkillObject::FirstFree(Montagne);
    // Leaves before Impact is set, so a later contact in the same skill may still find a free
    // rock.
    if (!rock) return;
    SoundManager::PlayOneShot(PowerAbility, 1);
    Impact = true;
    Vector2 at = (head ? head->transform() : transform())->position().xy();
    float angle = 0;
    const uint32_t ground = 1u << FighterPrefab::kSceneryLayer;
    // If the ray meets no ground within its reach, the rock stands upright at the head itself.
    if (RaycastHit2D hit = Physics2D::Raycast(at, {0, -1}, kGroundSearch, ground)) {
        at = hit.point;
        // A normal points 90 degrees away from the slope: flat ground, (0, 1), gives 0, and a
        // normal at 135 degrees gives a tilt of 45.
        angle = std::atan2(hit.normal.y, hit.normal.x) * kRad2Deg - 90;
    }
    rock->transform()->SetPosition({at.x, at.y, 0});
    rock->transform()->SetEulerZ(angle);
    rock->SetActive(true);
}

} // namespace vf
