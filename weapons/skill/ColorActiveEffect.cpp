/*
 * Swaps one sprite's whole colour between two set values; with no sprite, nothing happens.
 */
#include "weapons/skill/ColorActiveEffect.h"

#include "platform/graphics/SpriteRenderer.h"

namespace vf {

void ColorActiveEffect::Active() {
    if (activeRender) activeRender->color = activeColor;
}

void ColorActiveEffect::DeActive() {
    if (activeRender) activeRender->color = normalColor;
}

} // namespace vf
