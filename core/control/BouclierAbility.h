// The shield bubble: grows from its base size to sizeMax once raised, and once grown each weapon
// that hits it wears it down by one unit of size (it stops growing for good after the first hit).
#pragma once

#include "platform/core/Component.h"

namespace vf {

class BouclierAbility final : public Component {
public:
    float sizeBase = 1;
    float sizeMax = 6;
    float size = 1;
    float growFactor = 0.35f;
    float baseSize = 1;
    bool attackedShield = false;
    bool reachMaxSize = false;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void ApplyScale();
};

} // namespace vf
