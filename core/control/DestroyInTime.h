// Deactivates its object after a number of physics steps of being active (the shield bubble's
// life).
#pragma once

#include "platform/core/Component.h"

namespace vf {

class DestroyInTime final : public Component {
public:
    int time = 0;
    int timeToDesactive = 140;

    void OnEnable() override;
    void FixedUpdate() override;
};

} // namespace vf
