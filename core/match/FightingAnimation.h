// The staged texts of the ready beat: after a delay, each object of the list is shown in turn;
// with `replace` each one takes the place of the one before (that one is hidden as it shows).
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace vf {

class GameObject;

class FightingAnimation final : public Component {
public:
    float delay = 0.5f;
    float rate = 0.325f;
    std::vector<GameObject*> texts;
    bool replace = false;

    void Start() override;

private:
    Routine Stage();
};

} // namespace vf
