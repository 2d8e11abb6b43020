// The portal gun: swung by a force at a point ahead of its muzzle, with no step-length factor;
// its special fires the two portal shots
// in turn (a blue one, then an orange one, 20 steps apart at the quickest), each opening its portal
// where it lands. The runtime drives it once per physics step.
#pragma once

#include "weapons/firearms/Firearm.h"

namespace vf {

class PortalGun final : public Firearm {
public:
    static constexpr int kSpecialReload = 20;
    static constexpr int kRecoilAbove = 220;
    static constexpr float kLever = 5; // the swing pulls this far ahead of the muzzle

    Ref<GameObject> SuperBullet1, SuperBullet2;
    int TimePortal = 0; // which shot goes next: 0 the second, 1 the first
    const AudioClip* PowerAbility1 = nullptr;
    const AudioClip* PowerAbility2 = nullptr;

    void FixedUpdate() override;
};

} // namespace vf
