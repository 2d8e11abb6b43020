// The paper fan's skill: a gust (windEfect, a FanWind area in front of the fan) that blows the
// opponent away for the skill's duration.
#pragma once

#include "platform/core/Ref.h"

#include "weapons/skill/WeaponSkill.h"

namespace vf {

class GameObject;

class PaperFan final : public WeaponSkill {
public:
    Ref<GameObject> windEfect; // inactive until the skill fires

    void ActiveSkill() override;
    void DeActiveSkill() override;
};

} // namespace vf
