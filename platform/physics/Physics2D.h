// Static access to the current runtime's physics world, for game code: gravity, the layer
// collision matrix and queries. See PhysicsWorld.h for the rules.
#pragma once

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace vf {

// Holds no state: the calls go through world(), so they follow a change of the current runtime at
// once.
class Physics2D {
public:
    static PhysicsWorld& world();

    static Vector2 gravity() { return world().gravity(); }
    static void SetGravity(Vector2 gravity) { world().SetGravity(gravity); }
    static int velocityIterations() { return world().velocityIterations(); }
    // Values below 1 are raised to 1.
    static void SetVelocityIterations(int iterations) { world().SetVelocityIterations(iterations); }
    static int positionIterations() { return world().positionIterations(); }
    static void SetPositionIterations(int iterations) { world().SetPositionIterations(iterations); }

    // Works both ways, so the order of the layers does not matter; false for ignore lets the pair
    // collide again. Layers outside 0-31 are refused with a log line.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
        world().IgnoreLayerCollision(layerA, layerB, ignore);
    }
    // False for a layer outside 0-31.
    static bool GetIgnoreLayerCollision(int layerA, int layerB) { return world().GetIgnoreLayerCollision(layerA, layerB); }

    // Bit n of layerMask admits layer n: 1u << 3 searches layer 3 alone. Null when nothing is
    // found.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers, bool hitTriggers = false) {
        return world().OverlapPoint(point, layerMask, hitTriggers);
    }
    // Gives the first overlapping collider met, which need not be the nearest.
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers,
                                     bool hitTriggers = false) {
        return world().OverlapCircle(center, radius, layerMask, hitTriggers);
    }
    // A collider with several overlapping shapes is listed once; the order carries no meaning.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = kAllLayers,
                                                     bool hitTriggers = false) {
        return world().OverlapCircleAll(center, radius, layerMask, hitTriggers);
    }
    // Only the direction's heading counts, not its length. A zero direction or negative distance
    // gives an empty hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e5f,
                                uint32_t layerMask = kAllLayers, bool hitTriggers = false) {
        return world().Raycast(origin, direction, distance, layerMask, hitTriggers);
    }
    // One hit per collider, sorted from start to end.
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask = kAllLayers,
                                                 bool hitTriggers = false) {
        return world().LinecastAll(start, end, layerMask, hitTriggers);
    }
};

} // namespace vf
