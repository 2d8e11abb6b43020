// A weapon's body as data (data/Weapons/<id>.json): mass, drag, grip, how far it may turn in the
// hand, and its parts, each a collider with its look. WeaponCatalog reads them once per game
// thread; WeaponFactory builds them into the fighters' hands.
//
// Weapon space: world units, y up, the weapon as fighter 1 holds it with the forearm hanging
// straight down: pointing forward along +x, roughly perpendicular to the forearm. Fighter 2 holds
// the mirror image. Fields:
//   "order"        catalogue index; 0 is the random entry, which is {"order": 0, "empty": true}
//   "mass"         the whole body's, 0.2 to 3; part densities only spread it (a heavy head)
//   "linearDrag", "angularDrag"   0 or more
//   "grip"         [x, y], the point the hand holds
//   "limits"       [min, max] degrees the weapon may turn relative to the hand, counter-clockwise
//                  positive; the rest pose 0 lies between them
//   "parts"        at least one, at least one of them hurting; each
//     "name"       unique in the weapon, names the part's object
//     "hurts"      true for the parts that hit (tagged "arme"); false for handles and the like
//     "collider"   {"shape": "box", "center", "size"} | {"shape": "circle", "center", "radius"} |
//                  {"shape": "capsule", "from", "to", "radius"} (horizontal or vertical) |
//                  {"shape": "polygon", "points"} (a simple outline, convex or not)
//     "layers"     the look: vector drawing layers (format of VectorDrawing.h) in weapon space
//     "density"    optional, above 0 (default 1)
//     "overHand"   optional, drawn over the hand rather than under it (gloves, gauntlets)
//   "comment"      optional, for the reader
// Unknown fields are errors, so a typo never silently keeps a default.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "weapons/build/WeaponLook.h"

namespace vf {

struct DataRecord;

enum class WeaponColliderShape { Box, Circle, Capsule, Polygon };

struct WeaponCollider {
    WeaponColliderShape shape = WeaponColliderShape::Box;
    Vector2 center, size;        // box; circle centre
    float radius = 0;            // circle, capsule
    Vector2 from, to;            // capsule
    std::vector<Vector2> points; // polygon

    // The same collider mirrored about the weapon's vertical axis (x -> -x).
    WeaponCollider Mirrored() const;
};

struct WeaponPart {
    std::string name;
    bool hurts = false;
    float density = 1;
    bool overHand = false;
    WeaponCollider collider;
    WeaponLook look;
};

struct WeaponDefinition {
    static constexpr float kMinMass = 0.2f, kMaxMass = 3.0f;

    std::string id; // the file name, also the weapon object's name
    int order = 0;
    bool empty = false; // the random entry: no body
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0;
    Vector2 grip;
    Vector2 limits; // min, max: weapon angle minus hand angle, degrees
    std::vector<WeaponPart> parts;

    static Result<WeaponDefinition> FromRecord(const DataRecord& record);
};

} // namespace vf
