/*
 * Steps the counters, swings the gun, then fires one of two shots when directionChosen is set.
 * TimePortal picks both the shot and its sound, so it is flipped only after both are chosen.
 */
#include "weapons/firearms/PortalGun.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void PortalGun::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    if (Cooldown > kRecoilAbove) KinMove(Power * speed);
    else ClearConstraints();

    ReadAim();
    if (rb) {
        // As every loose-held gun, it keeps its last aim while the stick is let go.
        Vector2 pull = direction.Magnitude() != 0 ? direction : Power;
        Vector2 from = Muzzle ? Muzzle->position().xy() : rb->position();
        rb->AddForceAtPosition(pull * maniment, from + pull * kLever);
    }

    if (Cooldown <= 0) ReleaseTrigger();
    if (!directionChosen) return;
    directionChosen = false;
    BulletSpeed.x = -Speed;
    GameObject* shot = TimePortal == 0 ? SuperBullet2.Get() : SuperBullet1.Get();
    SkillFired(TimePortal == 0 ? PowerAbility1 : PowerAbility2, PlayerOneOrTwo);
    TimePortal = 1 - TimePortal;
    // Turn and cooldown are spent even when the chosen shot is null.
    Cooldown = kSpecialReload;
    if (!shot) return;
    // A shot still out from its last turn is withdrawn first, so it starts afresh.
    shot->SetActive(false);
    Place(shot);
    Launch(shot, BulletSpeed);
}

} // namespace vf
