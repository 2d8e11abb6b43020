// What a collision hook receives: the other collider, its object and body, and where and how hard
// the two met. Filled by the physics world after the step in which the pair started or stopped
// touching; only valid during the call.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace vf {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;       // world position
    Vector2 normal;      // unit, pointing from the other collider towards this one
    float separation = 0; // negative while the shapes overlap
};

struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // this side's own collider
    GameObject* gameObject = nullptr;    // the other collider's object: its tag and layer are what hits test
    Rigidbody2D* rigidbody = nullptr;    // the other's body, null for a collider without one
    Transform* transform = nullptr;      // transform of gameObject
    std::vector<ContactPoint2D> contacts; // at the moment of first touch; empty on exit
    Vector2 relativeVelocity;            // other's body velocity minus own, before the solver
};

} // namespace vf
