// A killing surface of an arena (lava, spikes, the void): a fighter part that touches it ends the
// match, the fighter's side losing. Every enabled surface is listed, so the match end can switch
// them all off at once.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class Rigidbody2D;

class endgame final : public Component {
public:
    static inline thread_local std::vector<endgame*> EndGameList;

    Ref<GameObject> RightJoy;
    Ref<GameObject> LeftJoy;
    bool Bomb = false;
    Ref<Rigidbody2D> rbjoueur1;
    Ref<Rigidbody2D> rbjoueur2;

    void EndGame(bool IsPlayer1Win);
    static void EnableCollider();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Touched(GameObject* other, bool trigger);
    static void SetColliders(bool enabled);
};

} // namespace vf
