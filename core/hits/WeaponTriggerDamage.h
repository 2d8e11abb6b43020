// A damage zone (flames, beams): a trigger that switches itself off and on every Rate seconds.
// Switching it back on makes everything inside enter again, so a target that stays in the zone is
// hurt once every two periods. What enters tagged "arme" takes DAMAGE off the opponent, a head
// DAMAGE x 1.2.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Collider2D;
class barre;

class WeaponTriggerDamage final : public Component {
public:
    float DAMAGE = 0.02f;
    float Rate = 0.02f;
    Ref<barre> AutreJoueur;
    Ref<Collider2D> coll;
    bool enableColl = false;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Flip();
};

} // namespace vf
