// The magnifier's skill: its wielder grows to `scale` times its size for the skill's duration.
// While it grows every body of the fighter is held still for a tenth of a second, so the joints
// settle at the new size instead of flinging the limbs apart. The fighter grows and shrinks about
// the point under its chest at its soles, so it stays where it stands: its root is moved there
// first (the root otherwise stays at the spawn, and scaling about it would throw a fighter that
// has walked off).
#pragma once

#include "platform/core/Ref.h"

#include "weapons/skill/WeaponSkill.h"

namespace vf {

class Character;
class PlayerDirection;
class Transform;

class MagnifyingGlass final : public WeaponSkill {
public:
    static constexpr float kSettleSeconds = 0.1f;

    Ref<Transform> playerTransform; // the wielder's root
    float scale = 1.6f;
    Ref<Character> character;
    Ref<PlayerDirection> playerDirection;

    void Start() override;
    void ActiveSkill() override;
    void DeActiveSkill() override;

private:
    void FreezeWielder(bool frozen);
    void PivotUnderWielder();
};

} // namespace vf
