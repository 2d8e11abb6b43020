// A pool of liquid with a moving wavy surface: lava, water and swamp in the arenas. Local units,
// the resting surface at the object's origin, the body reaching depth below it. The waves are only
// a look; they follow the game clock and take nothing from any random source.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace vf {

class LiquidRenderer : public Renderer {
public:
    float width = 10;
    float depth = 10;
    Color surface{0.5f, 0.8f, 1, 1};  // the lit crest line
    Color shallow{0.2f, 0.5f, 0.8f, 1};
    Color deep{0.05f, 0.15f, 0.35f, 1};
    Color backWave{0.1f, 0.3f, 0.6f, 1}; // the second, slower wave behind
    float amplitude = 0.15f;
    float wavelength = 3;
    float speed = 1; // crests per second
    float phase = 0;
    float lineWidth = 0.12f;

    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;

private:
    void Surface(float t, float amplitudeScale, float phaseShift, float lift);
    std::vector<Vector2> points_;
};

} // namespace vf
