// A filled shape in its rect: a rounded rectangle (cornerRadius; a radius of half the size makes a
// circle or a pill) or a shared vector drawing, with an optional outline inside the edge. Filled
// images show only part of the shape, for bars and timers: cut horizontally or vertically, or swept
// around the centre, by fillAmount (0..1). Filling cuts the rectangle shape; a drawing is always drawn
// whole. The outline frames the whole shape, filled or not.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace vf {

struct Rect;
class VectorDrawing;

class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, radial any of the four.
    enum class FillOrigin { Left, Right, Bottom, Top };

    float cornerRadius = 0;
    // Drawn instead of the rectangle when set; its 1 x 1 picture is stretched over the rect, or fitted
    // into it with preserveAspect.
    std::shared_ptr<const VectorDrawing> drawing;
    bool preserveAspect = false;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1;

    void Draw(UiBatch& batch, const UiNode& node) const override;

private:
    // r and radius: the shape within the outline.
    void DrawShape(UiBatch& batch, const UiNode& node, const Rect& r, float radius) const;
    void DrawFilledShape(UiBatch& batch, const UiNode& node, const Rect& r, float radius) const;
    void DrawDrawing(UiBatch& batch, const UiNode& node) const;
};

} // namespace vf
