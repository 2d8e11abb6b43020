// The home of the shots and blasts one weapon fires, built with the weapon: a child of the
// fighter's root rather than of the weapon, so whatever flies, sticks or goes off stays where the
// world puts it instead of riding along with the weapon. CombatSetup arms its hurting parts with
// its weapon's power; effects that ghost a whole fighter leave it alone. An object of a pool is
// free while it is inactive.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class ShotPool final : public Component {
public:
    Ref<GameObject> weapon; // the weapon whose shots these are

    // The first inactive object of the list, in order; null when every one is in use.
    static GameObject* FirstFree(const std::vector<Ref<GameObject>>& pool);
};

} // namespace vf
