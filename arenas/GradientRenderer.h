// A box filled with a vertical gradient, top colour to bottom colour: skies, glows over lava, the
// dark of a pit. Sizes are local units around the object's origin plus offset.
#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace vf {

class GradientRenderer : public Renderer {
public:
    Vector2 size{1, 1};
    Vector2 offset;
    Color top = Color::White();
    Color bottom = Color::Black();

    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;
};

} // namespace vf
