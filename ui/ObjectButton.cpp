/*
 * Looks each frame for a touch that has just begun, is not over the interface and falls inside the
 * object's collider in world space.
 */
#include "ui/ObjectButton.h"

#include "platform/core/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/EventSystem.h"

namespace vf {

void ObjectButton::Update() {
    Collider2D* collider = GetComponent<Collider2D>();
    Camera* camera = Camera::main();
    if (!collider || !collider->isActiveAndEnabled() || !camera) return;
    EventSystem& events = EventSystem::Of(Runtime::Current());
    for (const Touch& touch : Input::touches()) {
        if (touch.phase != TouchPhase::Began || events.IsPointerOverUI(touch.fingerId)) continue;
        const Vector3 world = camera->ScreenToWorldPoint(touch.position);
        if (collider->OverlapPoint({world.x, world.y})) {
            onClick.Raise();
            // One click a frame at most: two fingers landing together count as a single press.
            return;
        }
    }
}

} // namespace vf
