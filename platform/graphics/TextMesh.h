// Text placed in the world: damage numbers, name tags, arena signs. Drawn upright at the projected
// position of the object, at the size the camera gives characterSize; it does not rotate.
//
// Units: characterSize is the em size in world units (multiplied by the object's y scale);
// outlineWidth is in world units too.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"
#include "platform/render/TextAnchor.h"

namespace vf {

class TextMesh : public Renderer {
public:
    std::string text;
    float characterSize = 0.5f;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;
    float outlineWidth = 0; // none when 0
    Color outlineColor = Color::Black();

    // An estimate from the character count (the exact size needs the font, which only the device has).
    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;
};

} // namespace vf
