// The katana: a reloading blade whose skill sets it aflame (fire) for 148 steps, the blade ten
// times as quick to follow the stick meanwhile. The ready sign in the guard is cyan on the blue
// side and red on the other while the skill is ready, a faint white while the blade burns and
// plain white while it reloads. The runtime drives it once per physics step (ReloadWeapon).
#pragma once

#include "platform/core/Ref.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class GameObject;

class katana final : public ReloadWeapon {
public:
    static constexpr int kReload = 375;
    static constexpr int kFlameSteps = 150;
    static constexpr float kFlameHandling = 10; // the handling factor is this many times as strong aflame
    static constexpr Color kRed{1, 0, 0};
    static constexpr Color kBurning{1, 1, 1, 0.3f};

    Ref<GameObject> fire; // the flame along the blade
    int FireCooldown = 0; // flame steps left

    // The blade's pull toward the stick: 12 N, so the hand still leads it; aflame 120 N.
    katana() : ReloadWeapon(kReload) { maniment = 600; }

protected:
    Color ReadyColor() const override { return isBlue ? kCyan : kRed; }
    void Timers() override;
    void FireSkill() override;
};

} // namespace vf
