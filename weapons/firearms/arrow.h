// A shot that sticks: while it flies it turns to follow its flight (its art points angleRot
// degrees round from its +x); on its first touch it stops turning, stays stuck at its angle and
// goes 7 steps later, showing its burst (shootExplosion) where it was.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Rigidbody2D;

class arrow final : public Component {
public:
    static constexpr int kStuckSteps = 8;

    bool HasTouch = false;
    int TimeDestroy = 0;
    float angleRot = 0;
    Ref<GameObject> shootExplosion;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    Ref<Rigidbody2D> rb_;
};

} // namespace vf
