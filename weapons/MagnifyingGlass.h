// The magnifier's skill: its wielder grows to `scale` times its size for the skill's duration.
// While it grows every body of the fighter is held still for a tenth of a second, so the joints
// settle at the new size instead of flinging the limbs apart.
#pragma once

#include "weapons/WeaponSkill.h"

namespace vf {

class Character;
class PlayerDirection;
class Transform;

class MagnifyingGlass final : public WeaponSkill {
public:
    static constexpr float kSettleSeconds = 0.1f;

    Transform* playerTransform = nullptr; // the wielder's root
    float scale = 1.6f;
    Character* character = nullptr;
    PlayerDirection* playerDirection = nullptr;

    void Start() override;
    void ActiveSkill() override;
    void DeActiveSkill() override;

private:
    void FreezeWielder(bool frozen);
};

} // namespace vf
