#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace vf {

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    // A canvas covers its parent; at the root that is the screen.
    RectTransform::Ensure(gameObject())->Stretch();
}

void Canvas::OnEnable() { EventSystem::Of(Runtime::Current()).RegisterCanvas(this); }

void Canvas::OnDisable() {
    // Only look the event system up: while the runtime shuts down none should be created.
    if (auto* events = Runtime::Current().Get<EventSystem>()) events->UnregisterCanvas(this);
}

} // namespace vf
