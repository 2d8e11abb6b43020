/*
 * Gives the match access to the current survival course and its health bar. Awake publishes the
 * course as Instance, Start dresses the stickmen and ties the bar's follower to fighter 1's head,
 * and OnDestroy withdraws the course again.
 */
#include "core/survival/SurvivalMap.h"

#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "core/survival/suiveur.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace vf {

barre* SurvivalMap::Bar() const { return PlayerHP ? PlayerHP->gameObject()->GetComponentInChildren<barre>(true) : nullptr; }

void SurvivalMap::SetFullHp() {
    if (barre* bar = Bar()) bar->HpToFull();
    else Log::Error("Survival course: no health bar under PlayerHP to refill");
}

void SurvivalMap::Awake() { Instance = this; }

namespace {
// The opponents' violet with an angry face: never mistaken for either player.
constexpr CharacterPicker kOpponentLook{4, 0, 3};
} // namespace

void SurvivalMap::Start() {
    for (Character* stickman : stickmen)
        if (stickman) {
            stickman->SetColor(kOpponentLook);
            stickman->SetFace(kOpponentLook, true);
        }
    GameBegin* match = GameBegin::Instance;
    if (!PlayerHP || !match || !match->Character1) return;
    // The follower is given the head to track, then placed above it at once, delay serving as the
    // height, so the bar does not begin somewhere else.
    PlayerHP->Joueur = match->Character1->Tete;
    if (GameObject* head = match->Character1->Tete) {
        const Vector3 at = head->transform()->position();
        PlayerHP->transform()->SetPosition({at.x, at.y + PlayerHP->delay, 0});
    }
}

void SurvivalMap::OnDestroy() {
    // Cleared only if it still points here, so a newer course that has already registered is kept.
    if (Instance == this) Instance = nullptr;
}

} // namespace vf
