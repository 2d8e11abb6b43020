// Crackling arcs between two points: the live wire of an electric fence. Each arc is redrawn a few
// times a second along a new jagged path; the jitter comes from the render system's effects source,
// so the simulation's numbers never depend on whether anything is drawn.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

namespace vf {

class ElectricArcRenderer : public Renderer {
public:
    Vector2 from{0, 0}, to{0, 4}; // local units
    int arcs = 2;
    float jitter = 0.35f;         // how far the path strays sideways
    float interval = 0.07f;       // seconds between new paths
    Color core{0.9f, 0.97f, 1, 1};
    Color glow{0.35f, 0.7f, 1, 0.35f};
    float width = 0.08f;

    void Update() override;
    Bounds2D WorldBounds() const override;
    void Draw(WorldCanvas& canvas) override;

private:
    void Reroll();
    std::vector<std::vector<Vector2>> paths_;
    float untilNext_ = 0;
};

} // namespace vf
