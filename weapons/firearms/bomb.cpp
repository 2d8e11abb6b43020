/*
 * Steps the counters, aims, and on directionChosen takes a free bomb, arms its blast and throws
 * it. Cooldown and sound are spent even when no bomb is free.
 */
#include "weapons/firearms/bomb.h"

#include "core/hits/Blast.h"
#include "core/hits/ShotPool.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void bomb::FixedUpdate() {
    ++CoolDownShoot;
    --Cooldown;
    ++timeFirsAtt;
    if (Cooldown > kRecoilAbove) KinMove(Power * speed);
    else ClearConstraints();

    ReadAim();
    AimForce();

    if (Cooldown <= 0) {
        Tint(Color::Black());
        ReleaseTrigger();
    } else {
        Tint(Color::White());
    }

    if (!directionChosen) return;
    directionChosen = false;
    Cooldown = kSpecialReload;
    SkillFired(PowerAbility, PlayerOneOrTwo);
    GameObject* shot = ShotPool::FirstFree(SuperBullet);
    if (!shot) return;
    // The bomb's index finds its blast, so both lists must keep the same order; a bomb beyond the
    // end of Blasts is thrown without its damage being set.
    for (size_t i = 0; i < SuperBullet.size() && i < Blasts.size(); ++i)
        if (SuperBullet[i].Get() == shot) Blast::SetDamage(Blasts[i], kBlastDamage);
    Place(shot);
    LaunchWorld(shot, Power * Speed);
    if (auto* body = shot->GetComponent<Rigidbody2D>()) body->AddTorque(Speed * 2, ForceMode2D::Impulse);
    KinMove(Power * speed / 2);
}

} // namespace vf
