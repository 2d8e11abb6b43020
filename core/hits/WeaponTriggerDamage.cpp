/*
 * Toggles a collider on a repeating timer and turns each tagged trigger entry into health loss on
 * the linked bar, plus a match statistic.
 */
#include "core/hits/WeaponTriggerDamage.h"

#include "core/hits/Tags.h"
#include "core/match/MatchStats.h"
#include "core/match/barre.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace vf {

void WeaponTriggerDamage::Awake() {
    coll = GetComponent<Collider2D>();
    InvokeRepeating([this] { Flip(); }, 0, Rate);
}

void WeaponTriggerDamage::Flip() {
    enableColl = !enableColl;
    if (coll) coll->SetEnabled(enableColl);
}

void WeaponTriggerDamage::OnTriggerEnter2D(Collider2D* other) {
    if (!AutreJoueur || !other) return;
    float damage = 0;
    if (other->gameObject()->CompareTag(Tags::arme)) damage = DAMAGE;
    else if (other->gameObject()->CompareTag(Tags::tete)) damage = DAMAGE * 1.2f;
    // Any other tag leaves damage at zero and ends here, before health or statistics change.
    if (damage <= 0) return;
    AutreJoueur->Hp -= damage;
    // FightHud sets playerOne on fighter 2's bar, so damage to that bar is recorded under index 0.
    MatchStats::Hit(AutreJoueur->playerOne ? 0 : 1, damage);
}

} // namespace vf
