/*
 * Samples the steering every 0.4 seconds, from 0.7 seconds after Start, and keeps the last
 * non-zero direction so that idle steering does not turn the face.
 */
#include "core/appearance/SkinOrientation.h"

#include "core/control/PlayerDirection.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {

void SkinOrientation::Start() {
    skin = GetComponent<SpriteRenderer>();
    InvokeRepeating([this] { inclineTime(); }, 0.7f, 0.4f);
}

void SkinOrientation::inclineTime() {
    if (dir && dir->direction.SqrMagnitude() > 0) direction = dir->direction;
    if (!skin) return;
    float p = direction.x * orientation;
    if (p > 0.1f) skin->flipX = false;
    else if (p < 0.1f) skin->flipX = true;
}

} // namespace vf
