// A fighter's weapon holder: its children are the weapons in catalogue order, one shown at a time.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Transform;

class CharacterWeapon final : public Component {
public:
    Ref<Transform> weaponHolder;
    std::vector<GameObject*> Weapons;

    void Awake() override;
    void SetWeapon(int weaponIndex);
};

} // namespace vf
