// A Survival opponent's life: it chases fighter 1 through its own steering (a computer
// PlayerDirection on its body); a weapon's touch knocks it out and scores one for the player, a
// touch of the player's body hurts the player and spends it. Either way its eyes go dead and it is
// removed four turns later (about 1.2 to 1.6 s), ready to be brought back, each time a little
// faster, up to 7.5.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class PlayerDirection;
class Rigidbody2D;
class barre;

class Ai_HP final : public Component {
public:
    static constexpr float kMaxSpeed = 7.5f;
    static constexpr float kSpeedUp = 0.5f;
    static constexpr float kContactDamage = 0.15f;

    Ref<PlayerDirection> MouvementAi;
    bool HasTouch = false;
    Ref<Rigidbody2D> rb;
    float angleRot = 0;
    int time = 3;
    Ref<GameObject> yeuxNormal;
    Ref<GameObject> yeuxMort;
    Ref<barre> JoueurVIe;

    // The turn-to-face routine (and, once touched, the countdown to removal).
    void fixeJoueur();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Die();
};

} // namespace vf
