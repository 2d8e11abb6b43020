// Pushes (or, with a negative magnitude, pulls) every dynamic body inside the area of the trigger
// colliders marked usedByEffector on its object, along the line from the area's centre. The
// physics world applies it at the start of each step.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace vf {

class PhysicsWorld;
class RandomSource;

enum class EffectorForceMode2D : uint8_t { Constant, InverseLinear, InverseSquared };
// Which position a force is measured from or applied at.
enum class EffectorSelection2D : uint8_t { Rigidbody, Collider };

class PointEffector2D final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float forceMagnitude = 0;  // newtons; positive pushes away from the source
    float forceVariation = 0;  // adds a draw in [-variation, variation] from the runtime's random source
    float distanceScale = 1;   // distances are multiplied by this before the force mode uses them
    EffectorForceMode2D forceMode = EffectorForceMode2D::Constant;
    EffectorSelection2D forceSource = EffectorSelection2D::Collider;
    EffectorSelection2D forceTarget = EffectorSelection2D::Rigidbody;
    float drag = 0;        // linear drag on the bodies inside
    float angularDrag = 0; // angular drag on the bodies inside
    uint32_t colliderMask = kAllLayers; // layers of the colliders it acts on

    // Internal: pushes the body of target, found inside area, unless done is already holding it.
    void Apply(Collider2D* area, Collider2D* target, RandomSource& random, std::vector<PhysicsBody*>& done) const;

private:
    PhysicsWorld* world_ = nullptr;
};

} // namespace vf
