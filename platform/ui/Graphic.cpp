/*
 * Ensures a graphic's RectTransform on waking and combines its colour, tint and group opacity.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace vf {

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

Color Graphic::FinalColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

} // namespace vf
