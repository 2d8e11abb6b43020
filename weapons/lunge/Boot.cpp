/*
 * Runs the boot's skill on counters that change by one each physics step, Cooldown falling on
 * below zero. FixedUpdate asks for a release once Cooldown is spent, and Kick then refills it and
 * sets GoOn. The collision callback clears GoOn before showing the blast, so a kick gives one
 * blast at most.
 */
#include "weapons/lunge/Boot.h"

#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "core/rig/Jambe.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {

void Boot::Start() {
    for (Jambe* leg : {vite.Get(), vite2.Get()})
        if (leg) leg->revSpeed = kLegSwing;
    if (PlayerOneOrTwo && GameBegin::Instance && GameBegin::Instance->Character2)
        DirPlayer = GameBegin::Instance->Character2->playerDirection;
    if (KnockBack)
        if (auto* effector = KnockBack->GetComponent<PointEffector2D>()) effector->forceMagnitude = kKnockBackForce;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockBackRadius);
}

SkillLook Boot::Skill() const { return {Cooldown <= 0 && timeFirsAtt > kWarmUpSteps}; }

void Boot::TrailColor(Color color) {
    if (!TrailYOYO) return;
    TrailYOYO->startColor = color;
    // The end colour differs in alpha alone, so the trail fades without changing hue.
    TrailYOYO->endColor = color.WithAlpha(0);
}

void Boot::FixedUpdate() {
    ++timeFirsAtt;
    --yoyoPower;
    --Cooldown;
    ReadInput(PlayerOneOrTwo);
    direction = direction.Normalized();
    // After a kick sets 200 the stored aim is held for 50 steps, 199 down to 150, and can change
    // again from 149.
    if (direction.SqrMagnitude() != 0 && Cooldown < kStoresAimBelow) YoyoPower = direction;
    if (Cooldown <= 0) {
        ReleaseTrigger();
        if (directionChosen) GoOn = false;
    }
    if (directionChosen) {
        directionChosen = false;
        SkillFired(PowerAbility, PlayerOneOrTwo);
        Kick();
    }
    // Kick has already raised Cooldown on the step it fires, so this block is skipped then and the
    // new GoOn survives.
    if (Cooldown <= 0) {
        TrailColor(IsBlue ? kCyan : kYellow);
        GoOn = false;
    }
}

void Boot::Kick() {
    yoyoPower = kSkillCounter;
    Cooldown = kReload;
    if (rb) rb->AddForce({0, kKickImpulse}, ForceMode2D::Impulse);
    TrailColor(Color::White());
    GoOn = true;
}

void Boot::OnCollisionEnter2D(const Collision2D&) {
    if (!GoOn) return;
    GoOn = false;
    if (!ExplosionYoyo || ExplosionYoyo->activeSelf()) return;
    SoundManager::PlayOneShot(PowerAbilityExplosion, 1);
    // The blast goes off on the boot itself, turned as the boot is.
    ExplosionYoyo->transform()->SetPosition(transform()->position());
    ExplosionYoyo->transform()->SetEulerZ(transform()->eulerZ());
    // Shown last, so whatever starts on activation finds the blast already placed and turned.
    ExplosionYoyo->SetActive(true);
}

} // namespace vf
