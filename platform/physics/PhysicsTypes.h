// Value types and enums shared by the 2D physics components and queries, and the opaque handles
// through which those components hold the engine's objects (only the physics sources look inside).
#pragma once

#include <cstdint>

#include "platform/core/Bounds2D.h"
#include "platform/core/Math.h"

namespace vf {

class Collider2D;

// Opaque engine objects; never defined outside the physics module's sources.
struct PhysicsBody;
struct PhysicsFixture;
struct PhysicsJoint;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

enum class RigidbodyType2D : uint8_t { Dynamic, Kinematic, Static };
enum class ForceMode2D : uint8_t { Force, Impulse };
// Continuous keeps fast bodies (thrown weapons) from passing through others between two steps.
enum class CollisionDetectionMode2D : uint8_t { Discrete, Continuous };

enum class RigidbodyConstraints2D : uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezeRotation = 1u << 2,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePositionX | FreezePositionY | FreezeRotation,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
    return static_cast<RigidbodyConstraints2D>(~static_cast<uint32_t>(a) & static_cast<uint32_t>(RigidbodyConstraints2D::FreezeAll));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// One hit of a ray or line query; empty (collider null) when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point, normal;
    float distance = 0;
    float fraction = 0; // along the queried segment, 0 at its start
    explicit operator bool() const { return collider != nullptr; }
};

struct JointAngleLimits2D {
    float min = 0, max = 0; // degrees
};

struct JointMotor2D {
    float motorSpeed = 0;          // degrees per second
    float maxMotorTorque = 10000;  // newton metres
};

} // namespace vf
