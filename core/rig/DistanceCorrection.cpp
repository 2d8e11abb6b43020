/*
 * Records the pose on waking and again at each enabling, and writes the latest one back on
 * disabling.
 */
#include "core/rig/DistanceCorrection.h"

#include "platform/core/GameObject.h"

namespace vf {

void DistanceCorrection::Record() {
    InitPosition = transform()->position().xy();
    initAngle_ = transform()->eulerZ();
    InitRotation = Quaternion::FromAngle(initAngle_);
}

void DistanceCorrection::Awake() { Record(); }
void DistanceCorrection::OnEnable() { Record(); }

void DistanceCorrection::OnDisable() {
    // Depth is not recorded: the object returns to z 0.
    transform()->SetPosition({InitPosition.x, InitPosition.y, 0});
    transform()->SetEulerZ(initAngle_);
}

} // namespace vf
