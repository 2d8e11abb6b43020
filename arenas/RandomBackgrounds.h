// The holder of the arenas' backgrounds (one child per arena, the match shows the one of its arena).
// It keeps the backgrounds framed as the fight camera moves and zooms: it drifts a little against
// the camera's movement and scales with the camera's size, after everything else moved (LateUpdate).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Camera;

class RandomBackgrounds final : public Component {
public:
    static inline thread_local RandomBackgrounds* Instance = nullptr;

    float factory = 0.1f;
    Ref<Camera> mainCamera; // the main camera when not set
    Vector3 startBackgroundPosition;
    Vector3 startCameraPosition;
    float startScale = 1;
    float startCameraSize = 0;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace vf
