// A shot that bursts: a few steps after it first touches something (5, 4 against a weapon, 2 when
// InstantDestroy) it goes and shows its burst (shootExplosion) where it was, unless IsViolet.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;

class ball final : public Component {
public:
    int TimeDestroy = 0;
    bool InstantDestroy = false;
    bool IsViolet = false;
    Ref<GameObject> shootExplosion;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

} // namespace vf
