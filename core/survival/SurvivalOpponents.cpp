/*
 * Counts the physics steps each listed opponent has been inactive and, once the wait is over,
 * moves it near fighter 1, stills it and activates it again. The counters pair with the opponents
 * by index, and they stand still while the match is stopped.
 */
#include "core/survival/SurvivalOpponents.h"

#include "arenas/survival/SurvivorMapGeneration.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void SurvivalOpponents::FixedUpdate() {
    away_.resize(opponents.size(), 0);
    GameBegin* match = GameBegin::Instance;
    if (!match || match->STOP || !match->Character1 || !match->Character1->Corps1) return;
    const float runner = match->Character1->Corps1->transform()->position().x;
    for (size_t i = 0; i < opponents.size(); ++i) {
        GameObject* opponent = opponents[i];
        if (!opponent) continue;
        if (opponent->activeSelf()) {
            away_[i] = 0;
            continue;
        }
        if (++away_[i] < backAfterSteps) continue;
        away_[i] = 0;
        const float ahead = static_cast<float>(Random::Range(aheadMin, aheadMax));
        // With the defaults, a runner at 290 and a draw of 40 would give 330, past 320, so the
        // opponent returns behind at 250.
        const float x = runner + ahead <= farthest ? runner + ahead : runner - ahead;
        const float ground = course ? SurvivorMapGeneration::GroundTop(course->placed, x) : 0;
        opponent->transform()->SetPosition({x, ground + above, 0});
        opponent->transform()->SetEulerZ(0);
        // Cleared before activation, so the opponent does not carry on with its old motion.
        if (auto* body = opponent->GetComponent<Rigidbody2D>()) {
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
        opponent->SetActive(true);
    }
}

} // namespace vf
