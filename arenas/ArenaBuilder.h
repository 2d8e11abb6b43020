// Builds an arena's object hierarchy from its layout: one object per piece with its collider and its
// art, the outer walls and the deep kill area, decorations, and a marker object for each prop slot
// ("PropSlots/<name>") that the props are built under. The root carries GameMap and map. Each
// shipped arena is also a map template (a Prefab) for MapController::Maps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "arenas/ArenaLayout.h"
#include "platform/core/Prefab.h"

namespace vf {

class GameObject;
class Transform;

class ArenaBuilder {
public:
    // Called for every surface that ends a match on touch (hazard pieces, the void under pits and
    // the deep kill area), with whether its collider is a trigger. The match code installs it once
    // at start-up, before any arena is built; empty by default.
    static inline std::function<void(GameObject* surface, bool isTrigger)> onKillSurface;
    // Called once per arena, once its pieces and slots are built, to put the slots' props in place.
    // The fight scene installs its prop builder once at start-up; empty by default, so an arena built
    // without it (a test of the ground, a picture) has empty slots.
    static inline std::function<void(GameObject* root, const ArenaLayout& layout)> onProps;

    // Thick enough that the widest view never sees past them.
    static constexpr float kWallThickness = 16;
    // How far below y = 0 the ground and the outer walls reach.
    static constexpr float kGroundDepth = 34;

    static GameObject* Build(const ArenaLayout& layout, Transform* parent = nullptr);
    // One piece (collider, tag, layer and art) on a new object under parent; the piece's
    // coordinates are in that object's frame, so the object can be moved as a whole.
    static GameObject* BuildPiece(GameObject* parent, const std::string& name, const ArenaPiece& piece, int order,
                                  int seed);

    // The map template of arena `index` of the catalog; it builds nothing (and logs) when there is
    // no such arena.
    static Prefab Template(int index);
    // One template per catalog arena, in order.
    static std::vector<Prefab> Templates();
};

} // namespace vf
