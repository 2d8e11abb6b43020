// The grenade launcher: no ordinary shots; its special, once ready (the launcher turns dark),
// lobs a spinning bomb along the aim that goes off when its fuse burns down, sooner once it has
// hit something. The runtime drives it once per physics step.
#pragma once

#include "weapons/firearms/Firearm.h"

namespace vf {

class bomb final : public Firearm {
public:
    static constexpr int kSpecialReload = 90;
    static constexpr int kRecoilAbove = 220;
    static constexpr float kBlastDamage = 0.1f;

    std::vector<Ref<GameObject>> SuperBullet; // the bombs
    std::vector<Ref<GameObject>> Blasts;      // each bomb's blast, in the same order

    void FixedUpdate() override;
};

} // namespace vf
