/*
 * Measures the camera's travel and zoom against the values Awake recorded, not against the
 * previous frame, so rounding errors never pile up.
 */
#include "arenas/RandomBackgrounds.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"

namespace vf {

void RandomBackgrounds::Awake() {
    Instance = this;
    if (!mainCamera) mainCamera = Camera::main();
    startBackgroundPosition = transform()->localPosition();
    startScale = transform()->localScale().x;
    if (!mainCamera) {
        Log::Warning("RandomBackgrounds: no camera to follow");
        return;
    }
    startCameraPosition = mainCamera->transform()->position();
    startCameraSize = mainCamera->orthographicSize;
}

void RandomBackgrounds::LateUpdate() {
    // A start size of 0, also the value left when Awake found no camera, would break the division
    // below.
    if (!mainCamera || !(startCameraSize > 0)) return;
    Vector3 moved = mainCamera->transform()->position() - startCameraPosition;
    // With factory 0.1, a camera 10 units right of its start puts this object 1 unit left of its
    // own.
    transform()->SetLocalPosition(startBackgroundPosition - moved * factory);
    float scale = mainCamera->orthographicSize / startCameraSize * startScale;
    transform()->SetLocalScale({scale, scale, scale});
}

void RandomBackgrounds::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

} // namespace vf
