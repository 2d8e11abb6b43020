/*
 * Steps the counters, aims, fires the special if directionChosen is set, then tries an ordinary
 * round. Both kinds share BulletSpeed, so each sets its y just before launching.
 */
#include "weapons/firearms/Sniper.h"

#include "core/hits/ShotPool.h"
#include "platform/core/GameObject.h"
#include "services/SoundManager.h"

namespace vf {

void Sniper::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    if (Cooldown > kSpecialReload) KinMove(Power * speed);

    ReadAim();
    AimForce();

    if (Cooldown <= 0) {
        Tint(Side({0, 1, 1, 1}, {1, 0, 0, 1}));
        ReleaseTrigger();
    } else {
        Tint(Color::Black());
    }

    if (directionChosen) {
        SkillFired(PowerAbilityBigShot, PlayerOneOrTwo);
        Cooldown = kSpecialReload;
        directionChosen = false;
        // A heavy round still bouncing is withdrawn, as there is only one.
        if (SuperBullet) SuperBullet->SetActive(false);
        // Turned by 180 degrees, so a negative SpeedUltime drives it forwards.
        Place(SuperBullet, 180);
        BulletSpeed.y = SpeedUltime;
        Launch(SuperBullet, BulletSpeed);
        SetDamage(SuperBullet, kHeavyDamage);
        KinMove(Power * speed);
    }

    if (timeFirsAtt > kWarmUpSteps && direction.Magnitude() != 0 && CoolDownShoot >= kShotEvery) {
        // Zeroed even if no round is free, so the next try waits 55 steps.
        CoolDownShoot = 0;
        if (GameObject* round = ShotPool::FirstFree(arrow)) {
            SoundManager::PlayOneShot(PowerAbility, 1);
            Place(round);
            BulletSpeed.y = Speed;
            Launch(round, BulletSpeed);
            SetDamage(round, kShotDamage);
            KinMove(Power * speed / 2);
        }
    }
}

} // namespace vf
