// Pushes an object created inside the ground up and out during its first 200 physics steps.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace vf {

class PropulseurPosition final : public Component {
public:
    int time = 200;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(Collider2D* other) override;

private:
    int64_t lastPushStep_ = -1;
};

} // namespace vf
