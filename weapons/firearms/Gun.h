// The pistol. While the stick is held it fires a bullet every 40 steps, four to a magazine, then
// reloads for 110 steps with a puff of smoke; its special, once ready (the gun lit in its side's
// colour), fires a fan of three big bullets on the release. The runtime drives it once per
// physics step.
#pragma once

#include "weapons/firearms/Firearm.h"

namespace vf {

class Gun final : public Firearm {
public:
    static constexpr int kShotEvery = 40;
    static constexpr int kMagazine = 4;
    static constexpr int kReloadSteps = 110;
    static constexpr int kSpecialReload = 190;
    static constexpr int kRecoilAbove = 220; // Cooldown above this: the gun is driven back
    static constexpr float kFanDegrees = 10;
    // Damage of a bullet and of each big bullet of the fan.
    static constexpr float kBulletDamage = 0.03f, kBigBulletDamage = 0.04f;

    std::vector<Ref<GameObject>> arrow; // the bullets
    Ref<GameObject> SuperBullet, SuperBullet1, SuperBullet2;
    Ref<GameObject> Fumer; // the reload's smoke
    int ShootNumber = 0;
    int ReloadTime = 0;
    const AudioClip* PowerAbilityBigShot = nullptr;

    void FixedUpdate() override;
    // Places the bullet at the muzzle turned by ZAngle degrees, shows it and launches it with
    // the impulse `launch` in its own frame.
    void ShootBullet(GameObject* bullet, float ZAngle, Vector2 launch);
};

} // namespace vf
