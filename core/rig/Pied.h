// A foot: while it stands on ground (or a bouncy surface) it lifts the fighter's torso, which keeps
// the ragdoll springing on its legs, and it tells the arm controller that the fighter is grounded.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class PlayerDirection;
class Rigidbody2D;

class Pied final : public Component {
public:
    Ref<Rigidbody2D> rg;
    Ref<Rigidbody2D> rgPied;
    Vector2 jump;
    bool haut = false;
    float puissanceJump = 2;
    bool IsPlayer = true;
    Ref<PlayerDirection> DirectionJoueur;
    int TimeControll = 0;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
};

} // namespace vf
