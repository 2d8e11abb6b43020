// The black cover of a scene change: fades to black while Transition is set (it is, from the moment
// the object is enabled) and back to clear otherwise, SpeedTrans alpha per physics step.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class TransisionScene final : public Component {
public:
    float Transparent = 0;
    float SpeedTrans = 0.05f;
    bool Transition = false;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
};

} // namespace vf
