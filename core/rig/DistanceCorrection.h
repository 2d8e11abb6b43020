// Puts an object back where it was when it was enabled, whenever it is disabled.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vf {

class DistanceCorrection final : public Component {
public:
    Vector2 InitPosition;
    Quaternion InitRotation;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Record();
    float initAngle_ = 0;
};

} // namespace vf
