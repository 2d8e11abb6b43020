// A background layer that drifts against the camera's movement, Speed times the camera's step
// per second of steps, so far layers (low Speed) seem to move less than near ones. Optionally takes
// the colour of a line renderer of the background once the scene has settled.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class LineRenderer;
class Transform;

class Parralax final : public Component {
public:
    Ref<Transform> Camera;         // found by name ("Main Camera") when the layer starts
    Ref<LineRenderer> Background;  // whose start colour AdaptColor copies
    Vector3 ActualCamPos;
    Vector3 PastCamPos;
    float Speed = 0;
    bool AdaptColor = false;

    void Start() override;
    void FixedUpdate() override;
    void Colorisation();
};

} // namespace vf
