// The paper fan's skill: a gust (windEfect, a FanWind area in front of the fan) that blows the
// opponent away for the skill's duration.
#pragma once

#include "weapons/WeaponSkill.h"

namespace vf {

class GameObject;

class PaperFan final : public WeaponSkill {
public:
    GameObject* windEfect = nullptr; // inactive until the skill fires

    void ActiveSkill() override;
    void DeActiveSkill() override;
};

} // namespace vf
