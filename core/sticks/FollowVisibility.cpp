/*
 * Copies the source image's enabled state each frame, on and off alike.
 */
#include "core/sticks/FollowVisibility.h"

#include "platform/ui/Image.h"

namespace vf {

void FollowVisibility::LateUpdate() {
    if (!source) return;
    if (auto* own = GetComponent<Image>()) own->SetEnabled(source->enabled());
}

} // namespace vf
