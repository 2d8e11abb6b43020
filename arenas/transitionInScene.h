// A sprite that fades in when its object is enabled: it stays once faded in when OneTime is set,
// otherwise it turns back near full and fades out again (a flash). One step of SpeedTrans alpha per
// physics step.
#pragma once

#include "platform/core/Component.h"

namespace vf {

class transitionInScene final : public Component {
public:
    float Transparent = 0;
    float SpeedTrans = 0.05f;
    bool Transition = false;
    bool OneTime = false;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
};

} // namespace vf
