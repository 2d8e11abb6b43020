// A weapon part's picture: vector layers written in weapon space (world units, y up, angles
// counter-clockwise) turned into a drawing of the usual 1 x 1 y-down kind, plus where and how big
// a sprite must draw it. Made once when the definitions load and shared by every fighter.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace vf {

struct VectorLayer;
class VectorDrawing;

struct WeaponLook {
    std::shared_ptr<const VectorDrawing> drawing;
    Vector2 center; // sprite offset in weapon space
    float size = 0; // sprite size (square), so every stroke lies inside the sprite's bounds

    static WeaponLook FromLayers(std::vector<VectorLayer> layers);
};

} // namespace vf
