// The rifle. While the stick is held it fires a hard-hitting round every 55 steps from the end of
// its barrel (spawnPos); its special, once ready (the scope lit in its side's colour), fires one
// heavy round that bounces off the arena. The runtime drives it once per physics step.
#pragma once

#include "weapons/firearms/Firearm.h"

namespace vf {

class Sniper final : public Firearm {
public:
    static constexpr int kShotEvery = 55;
    static constexpr int kSpecialReload = 220;
    static constexpr float kShotDamage = 0.173f;
    static constexpr float kHeavyDamage = 0.06f; // the bouncing round, at each hit

    std::vector<Ref<GameObject>> arrow; // the rounds
    Ref<GameObject> SuperBullet;
    float SpeedUltime = 0; // the heavy round's launch; it leaves turned round, so this is negative
    const AudioClip* PowerAbilityBigShot = nullptr;

    void FixedUpdate() override;
};

} // namespace vf
