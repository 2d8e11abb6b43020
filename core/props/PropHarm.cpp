/*
 * Maps a touched object to a fighter by its layer, and a fighter to a health bar through the
 * current GameBegin. Callers take the side from SideOf and pass it to Hurt, which changes nothing
 * when Health finds no bar.
 */
#include "core/props/PropHarm.h"

#include "core/hits/Tags.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/rig/FighterPrefab.h"
#include "platform/core/GameObject.h"

namespace vf::PropHarm {

int SideOf(const GameObject* part) {
    if (!part) return -1;
    if (part->layer() == FighterPrefab::kSideLayer1) return 0;
    if (part->layer() == FighterPrefab::kSideLayer2) return 1;
    return -1;
}

bool IsBody(const GameObject* part) {
    // The layer counts as well as the tag, so a head or limb tag on an object outside the
    // fighters' layers is refused.
    return part && SideOf(part) >= 0 &&
           (part->CompareTag(Tags::tete) || part->CompareTag(Tags::membre) || part->CompareTag(Tags::pointfaible));
}

barre* Health(int side) {
    GameBegin* match = GameBegin::Instance;
    if (!match || side < 0 || side > 1) return nullptr;
    // Fighter 1's health is the left bar, fighter 2's the right one.
    GameObject* holder = side == 0 ? match->LeftHealthBar : match->RightHealthBar;
    return holder ? holder->GetComponentInChildren<barre>(true) : nullptr;
}

void Hurt(int side, float amount) {
    GameBegin* match = GameBegin::Instance;
    if (!match || match->STOP) return;
    if (barre* health = Health(side)) health->Hp -= amount;
}

} // namespace vf::PropHarm
