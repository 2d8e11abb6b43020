/*
 * Times a whole skill by Cooldown: FireSkill starts a wave or a bash and refills the counter, and
 * FixedUpdate compares it with fixed marks as it falls, to charge, to shrink the shield and to
 * roll the next skill. Power has to stay as it is during a bash, because the steps that undo the
 * bash run only while it is kBash.
 */
#include "weapons/lunge/Bouclier.h"

#include <cmath>

#include "core/match/MatchStats.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {

void Bouclier::Start() {
    // Rolled before the base Start, so a ReadyColor asked for there already matches the rolled
    // skill.
    Power = Random::Range(0, 2);
    ReloadWeapon::Start();
    if (rb) ownDrag_ = rb->linearDrag();
}

void Bouclier::FixedUpdate() {
    ++timeFirsAtt;
    --yoyoPower;
    --Cooldown;
    Handle(rb, maniment);
    ReadAimStoredBelow(YoyoPower, kStoresAimBelow);
    TriggerWhenReloaded();
    if (directionChosen) {
        directionChosen = false;
        MatchStats::SkillFired(PlayerOneOrTwo);
        FireSkill();
    }
    if (Power == kBash) {
        // The equality makes this happen once a bash; growing and shrinking twice would leave the
        // wrong size.
        if (Cooldown == kShrinkAt && rb) {
            rb->SetLinearDrag(ownDrag_);
            Vector3 s = transform()->localScale();
            transform()->SetLocalScale({s.x / kBashScale, s.y / kBashScale, s.z});
        }
        if (yoyoPower <= 0) HoldUpright(false);
        // From 170 down to 151 the line above has just let go and this takes hold again, so the
        // bodies end the step held. At 150 the release stands.
        if (Cooldown > kChargeUntil) {
            HoldUpright(true);
            // With a step of 0.02 seconds and an aim of length 1, the shield moves 0.8 units a
            // step.
            if (rb) rb->MovePosition(rb->position() + YoyoPower * kChargeSpeed * Time::fixedDeltaTime());
        }
    }
    // The next skill is chosen as the reload ends, and the sign tells which.
    if (Cooldown == 0) {
        Power = Random::Range(0, 2);
        ShowSign(ReadyColor());
    }
}

void Bouclier::FireSkill() {
    if (Power == kShockWave) Wave();
    else Bash();
    ShowSign(kGrey);
    Cooldown = Reload();
}

void Bouclier::Wave() {
    if (Shockwave) {
        // The wave leaves the shield's face, along its own x.
        const float angle = transform()->eulerZ() + (facing < 0 ? 180.0f : 0.0f);
        Shockwave->transform()->SetPosition(transform()->position());
        Shockwave->transform()->SetEulerZ(angle);
        Shockwave->SetActive(true);
        if (auto* body = Shockwave->GetComponent<Rigidbody2D>()) {
            // The same wave object is used again, so speed left from its last flight is cleared
            // before the new push.
            body->SetVelocity({});
            body->SetAngularVelocity(0);
            const float radians = angle * kDeg2Rad;
            body->AddForce(Vector2{std::cos(radians), std::sin(radians)} * kWaveImpulse, ForceMode2D::Impulse);
        }
    }
    SoundManager::PlayOneShot(ShockWave, 1);
}

void Bouclier::Bash() {
    SoundManager::PlayOneShot(PowerAbility, 1);
    yoyoPower = kSkillCounter;
    Vector3 s = transform()->localScale();
    transform()->SetLocalScale({s.x * kBashScale, s.y * kBashScale, s.z});
    if (rb) rb->SetLinearDrag(kBashDrag);
}

// Only the turning this shield holds is let go: what others hold (the match's pins at its start and
// end) stays held.
void Bouclier::HoldUpright(bool hold) {
    // FixedUpdate asks for a release on many steps in a row; without this exit, those calls would
    // clear a rotation freeze that something else had set.
    if (hold == holding_) return;
    holding_ = hold;
    for (Rigidbody2D* body : {rb.Get(), Bras.Get(), avantBras.Get(), Corps.Get()}) {
        if (!body) continue;
        const RigidbodyConstraints2D c = body->constraints();
        body->SetConstraints(hold ? c | RigidbodyConstraints2D::FreezeRotation : c & ~RigidbodyConstraints2D::FreezeRotation);
    }
}

} // namespace vf
