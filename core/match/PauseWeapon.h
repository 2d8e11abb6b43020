// On every weapon: holds the weapon's behaviour components still until the fight starts. They are
// disabled as soon as the weapon is created; the match controller calls UnPause when the fight
// begins.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace vf {

class PauseWeapon final : public Component {
public:
    std::vector<Component*> scripts;

    void Awake() override;
    void UnPause();
};

} // namespace vf
