/*
 * Steps the counters, then aims, then settles the special before the ordinary fire. The special
 * goes through the directionChosen flag, read after ReleaseTrigger has had its turn and cleared
 * once used. Both kinds of fire end in ShootBullet, which places, launches and then sets the
 * damage by which bullet it was given.
 */
#include "weapons/firearms/Gun.h"

#include "core/hits/ShotPool.h"
#include "platform/core/GameObject.h"
#include "services/SoundManager.h"

namespace vf {

void Gun::ShootBullet(GameObject* bullet, float ZAngle, Vector2 launch) {
    Place(bullet, ZAngle);
    Launch(bullet, launch);
    SetDamage(bullet, bullet == SuperBullet || bullet == SuperBullet1 || bullet == SuperBullet2 ? kBigBulletDamage
                                                                                             : kBulletDamage);
}

void Gun::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    // A freeze from the big shot lasts the one step after it.
    if (Cooldown > kRecoilAbove) KinMove(Power * speed);
    else ClearConstraints();

    ReadAim();
    AimForce();

    if (Cooldown <= 0) {
        Tint(Side({0, 0.7f, 1, 1}, {1, 0, 0, 1}));
        ReleaseTrigger();
    } else {
        Tint(Color::Black());
    }

    if (directionChosen) {
        SkillFired(PowerAbilityBigShot, PlayerOneOrTwo);
        Cooldown = kSpecialReload;
        directionChosen = false;
        BulletSpeed.y = Speed;
        Vector2 v = BulletSpeed * 1.5f;
        ShootBullet(SuperBullet, 0, v);
        ShootBullet(SuperBullet1, kFanDegrees, v);
        ShootBullet(SuperBullet2, -kFanDegrees, v);
        FreezeRotation();
        KinMove({Power.x * v.x, Power.y * v.y});
    }

    // Counted down ahead of the test below: set to 110 by the fourth shot, it lets the next one go
    // 110 steps later.
    if (ReloadTime > 0) --ReloadTime;

    if (timeFirsAtt > kWarmUpSteps && direction.Magnitude() != 0 && ReloadTime <= 0 && CoolDownShoot >= kShotEvery) {
        // Zeroed before the pool is searched, so with no bullet free the next try is still 40
        // steps away, and the magazine loses nothing.
        CoolDownShoot = 0;
        if (GameObject* bullet = ShotPool::FirstFree(arrow)) {
            SoundManager::PlayOneShot(PowerAbility, 1);
            if (++ShootNumber > kMagazine - 1) {
                ReloadTime = kReloadSteps;
                ShootNumber = 0;
                if (Fumer) {
                    // Off, then on, so smoke still showing starts again.
                    Fumer->SetActive(false);
                    Fumer->SetActive(true);
                }
            }
            BulletSpeed.y = Speed;
            ShootBullet(bullet, 0, BulletSpeed);
            KinMove(Power * speed / 2);
        }
    }
}

} // namespace vf
