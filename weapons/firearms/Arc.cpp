/*
 * Steps the bow through its counters, the aim, the pull on bow and arms, the ghost dash and then
 * the arrow. CoolDownShoot paces the arrows, Cooldown rests the string, and CooldownUlt times both
 * the dash's reload and the end of the ghost. Ghost notes in ghosted_ what it changes, and Solid
 * puts it back from there. LateUpdate draws the string from the Cooldown and aim that the last
 * step left.
 */
#include "weapons/firearms/Arc.h"

#include "core/hits/ShotPool.h"
#include "core/rig/Character.h"
#include "core/rig/FighterPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

// Room kept for the fighter's sprites, so a ghost dash never allocates.
constexpr size_t kGhostRoom = 160;

Rigidbody2D* BodyOf(GameObject* go) { return go ? go->GetComponent<Rigidbody2D>() : nullptr; }

} // namespace

void Arc::Start() {
    Firearm::Start();
    // Swept every step, the bow's crescent (many convex pieces, swinging loose) cost more than the
    // rest of the fight together; it hits lightly itself, and its arrows are swept.
    if (rb) rb->SetCollisionDetection(CollisionDetectionMode2D::Discrete);
    if (BrasCorrection) {
        BrasCorrection->SetUseLimits(true);
        BrasCorrection->SetLimits({-1, 1});
    }
    ghosted_.reserve(kGhostRoom);
    if (Fil && AttachFil1 && AttachFil2) {
        Fil->SetPositionCount(3);
        LateUpdate();
    }
}

void Arc::Ghost(Transform* t) {
    GameObject* go = t->gameObject();
    // Its arrows in flight stay solid: they are not the fighter.
    if (go->GetComponent<ShotPool>()) return;
    // Read before the layer changes, so the sprites on this object record the one to go back to.
    const int layer = go->layer();
    bool drawn = false;
    for (const auto& c : go->components()) {
        auto* s = dynamic_cast<SpriteRenderer*>(c.get());
        if (!s) continue;
        if (ghosted_.size() < ghosted_.capacity()) ghosted_.push_back({s, s->color.a, layer});
        s->color.a = kGhostAlpha;
        drawn = true;
    }
    if (drawn) go->SetLayer(FighterPrefab::kPassThroughLayer);
    for (Transform* child : t->children()) Ghost(child);
}

void Arc::Solid() {
    for (const Ghosted& g : ghosted_) {
        if (!g.sprite) continue;
        g.sprite->color.a = g.alpha;
        g.sprite->gameObject()->SetLayer(g.layer);
    }
    ghosted_.clear();
}

void Arc::DrawArms() {
    Character* fighter = PlayerParent ? PlayerParent->GetComponent<Character>() : nullptr;
    if (!fighter) return;
    // Aimed along (1, 0), the forces are (-100, 20) on Bras2, about (33, 13) on main2 and (25, 10)
    // on AvantBras2.
    if (Rigidbody2D* forearm = BodyOf(fighter->Bras2)) forearm->AddForce((-direction + Vector2{0, 0.2f}) * 100);
    if (Rigidbody2D* hand = BodyOf(fighter->main2)) hand->AddForce((direction + Vector2{0, 0.4f}) * (100.0f / 3));
    if (AvantBras2) AvantBras2->AddForce((direction + Vector2{0, 0.4f}) * 25);
}

void Arc::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    --CooldownUlt;
    if (Cooldown <= kFreedBelow) ClearConstraints();

    ReadAim();
    AimForce();
    if (Cooldown <= 0 && direction.Magnitude() > kArmLength) DrawArms();

    if (CooldownUlt < 0) {
        Tint(Side({0, 0.7f, 1, 1}, {1, 0, 0, 1}));
        ReleaseTrigger();
    }

    if (directionChosen) {
        directionChosen = false;
        // Counting down from 200, it meets 140 after 60 steps, where Solid runs, and drops below 0
        // on the 201st, when the next dash can be chosen.
        CooldownUlt = kSpecialReload;
        Tint(Color::Black());
        ghosted_.clear();
        if (PlayerParent) Ghost(PlayerParent->transform());
        if (Corps) Corps->AddForce(Power * dash, ForceMode2D::Impulse);
        SkillFired(PowerAbilityDash, PlayerOneOrTwo);
    }
    if (CooldownUlt == kGhostEndsAt) Solid();

    if (CoolDownShoot == kCreakAt) SoundManager::PlayOneShot(PowerAbility, 1);
    if (timeFirsAtt > kWarmUpSteps && direction.Magnitude() != 0 && CoolDownShoot >= kShotEvery) {
        // Reset even when no arrow is free, so the next try comes 50 steps later.
        CoolDownShoot = 0;
        if (GameObject* shot = ShotPool::FirstFree(SuperBullet)) {
            // The arms pull again once this has run down, so of the 50 steps between shots the
            // first 30 are slack and the rest draw.
            Cooldown = kSlackSteps;
            Place(shot);
            // Must follow Place, which sets both the position and the turn that Self moves along.
            shot->transform()->Translate({0, kNock, 0}, Space::Self);
            BulletSpeed.y = Speed;
            Launch(shot, BulletSpeed * kLoose);
            SetDamage(shot, kArrowDamage);
            FreezeRotation();
        }
    }
}

void Arc::LateUpdate() {
    if (!Fil || !AttachFil1 || !AttachFil2 || Cooldown >= kStraightFrom) return;
    Vector3 top = AttachFil1->position(), bottom = AttachFil2->position();
    Fil->SetPosition(0, {top.x, top.y, -2});
    // The middle point starts on the top end, which makes the string one straight line; the
    // drawing hand replaces it below.
    Fil->SetPosition(1, {top.x, top.y, -2});
    Fil->SetPosition(2, {bottom.x, bottom.y, -2});
    if (Cooldown <= 0 && direction.Magnitude() > kArmLength && Bras) {
        Vector3 hand = Bras->position();
        Fil->SetPosition(1, {hand.x, hand.y, -2});
    }
}

} // namespace vf
