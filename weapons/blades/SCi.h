// The saw: a reloading blade pulled toward the stick through the wielder's arm (Bras). Its skill
// stretches the blade five times as long, out from where it leaves the handle, for 85 steps. The ready sign on the
// handle shows the side colour while ready and black while it reloads. The runtime drives it once
// per physics step (ReloadWeapon).
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class Transform;

class SCi final : public ReloadWeapon {
public:
    static constexpr int kReload = 220;
    static constexpr int kShrinkAt = 135; // Cooldown on the step the stretch ends
    static constexpr float kStretch = 5;

    Ref<Rigidbody2D> Bras;
    // The pieces that stretch: the blade's parts, at rest at the weapon's origin, whose length runs
    // along their x from bladeBase (weapon x, negative when mirrored) outward.
    std::vector<Ref<Transform>> parts;
    float bladeBase = 0;

    SCi() : ReloadWeapon(kReload) { maniment = 500; }

protected:
    Rigidbody2D* HandledBody() const override;
    void Timers() override;
    void FireSkill() override;

private:
    void Stretch(bool longer);
};

} // namespace vf
