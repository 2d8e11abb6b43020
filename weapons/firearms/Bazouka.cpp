/*
 * Runs the launcher's physics step on one main counter: Cooldown is set to 220 by the special and,
 * as it falls, times the recoil, the frozen rotation and the ready sign. The special comes before
 * the recoil code, so its first push falls in the same step. Small rockets keep their own count in
 * CoolDownShoot.
 */
#include "weapons/firearms/Bazouka.h"

#include "core/hits/Blast.h"
#include "core/hits/ShotPool.h"
#include "platform/core/GameObject.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {

void Bazouka::Start() {
    Firearm::Start();
    for (const Ref<GameObject>& shot : arrow) {
        if (!shot) continue;
        Vector3 s = shot->transform()->localScale();
        shot->transform()->SetLocalScale(s * kShotScale);
    }
    if (mainHing) mainHing->SetUseLimits(false);
}

void Bazouka::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    if (Cooldown > kSpecialReload) KinMove(Power * speed);
    // Met once, 50 steps after the special froze the rotation.
    if (Cooldown == kFreedAt) ClearConstraints();

    ReadAim();
    AimForce();

    if (Cooldown <= 0) {
        Tint(Color::White());
        ReleaseTrigger();
    } else {
        Tint(Color::Clear());
    }

    if (directionChosen) {
        SkillFired(PowerAbilityBigShot, PlayerOneOrTwo);
        Cooldown = kSpecialReload;
        directionChosen = false;
        // Switched off first, so that Place starts it afresh even if it is still out.
        if (SuperBullet) SuperBullet->SetActive(false);
        Place(SuperBullet);
        BulletSpeed.y = -SpeedBull;
        Launch(SuperBullet, BulletSpeed / 5);
        SetDamage(SuperBullet, kRocketDamage);
        Blast::SetDamage(SuperBlast, kBlastDamage);
        // Only after the launch, whose direction comes from the turn Place gave it.
        if (SuperBullet) SuperBullet->transform()->SetEulerZ(0);
        KinMove(Power * speed);
        FreezeRotation();
        if (SuperShootParticle) {
            SuperShootParticle->SetActive(false);
            SuperShootParticle->SetActive(true);
        }
        // An aim of (0.8, -0.6) gives the kick, (0.6, -0.8) the jump.
        PowerRecul = Power.y >= kSteepDown ? kKick : kJump;
    }

    // The recoil of the special: a kick back along the tube, or the rocket jump.
    if (PowerRecul == kKick) {
        if (Cooldown > kKickUntil) {
            KinMove(Power * speed);
            // Shots leave along the muzzle's -y, so +y here pushes back along the tube.
            if (rb) rb->AddForce(FrameVector({0, PowerRecul}), ForceMode2D::Impulse);
        }
    } else if (Cooldown > kJumpUntil) {
        KinMove(Vector2{0, kJump / 1.7f} * speed);
        if (rb) rb->AddForce({0, kJump / 1.7f}, ForceMode2D::Impulse);
    }

    if (timeFirsAtt > kWarmUpSteps && direction.Magnitude() != 0 && CoolDownShoot >= kShotEvery) {
        CoolDownShoot = 0;
        if (GameObject* rocket = ShotPool::FirstFree(arrow)) {
            SoundManager::PlayOneShot(PowerAbility, 1);
            Place(rocket);
            BulletSpeed.y = -SpeedBull;
            Launch(rocket, BulletSpeed);
            SetDamage(rocket, kShotDamage);
            if (rb) rb->AddForce(FrameVector({0, 10}), ForceMode2D::Impulse);
        }
    }
}

} // namespace vf
