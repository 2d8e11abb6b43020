// A label in its rect: placed at one of the nine anchors of the rect, optionally wrapped to the rect's
// width, bold, outlined and shadowed. Drawn through GraphicsDevice::DrawText at the screen's pixel size,
// so it stays crisp at any scale (rotation is not applied to text).
#pragma once

#include <string>

#include "platform/render/TextAnchor.h"
#include "platform/ui/Graphic.h"

namespace vf {

class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 24; // em size in UI units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool wrap = false; // break lines longer than the rect is wide
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vector2 shadowOffset; // in UI units, y up: (2, -2) drops it down and right; none when zero
    Color shadowColor{0, 0, 0, 0.6f};

    void Draw(UiBatch& batch, const UiNode& node) const override;
};

} // namespace vf
