/*
 * Copies the other sprite's active-and-enabled state to its own renderer on every Update.
 */
#include "core/appearance/CopieSprite.h"

#include "platform/graphics/SpriteRenderer.h"

namespace vf {

void CopieSprite::Update() {
    if (!SpriteCopie) return;
    if (auto* own = GetComponent<SpriteRenderer>()) own->SetEnabled(SpriteCopie->isActiveAndEnabled());
}

} // namespace vf
