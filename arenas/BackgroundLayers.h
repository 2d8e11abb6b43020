// The shapes of one background layer (mountains, skyline, dunes, stars, clouds...), drawn into a
// scenery renderer in the background's own units: x across the view, y from the view's centre.
// The layer's seed fixes every placement, so a background looks the same every time.
#pragma once

#include "arenas/ArenaLayout.h"

namespace vf {

class GameObject;
class SceneryRenderer;

namespace BackgroundLayers {

// Half the width every layer covers: wider than the widest view plus all the drift.
inline constexpr float kHalfWidth = 64;
// Silhouettes are filled down to here, so a pit never shows a gap under them.
inline constexpr float kFloor = -90;

// Half of a tilted ring round a planet: the back half goes before the planet, the front after.
void PlanetRing(SceneryRenderer* r, Vector2 center, float planetRadius, Color color, bool frontHalf);

// Fills r with the layer's shapes; base and height are already in background units. Layers that
// shimmer (sea, fog) add children to layerObject carrying waveModulation.
void Draw(SceneryRenderer* r, GameObject* layerObject, const BackgroundLayer& layer, int order);

} // namespace BackgroundLayers
} // namespace vf
