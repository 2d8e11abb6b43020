/*
 * Start builds the pool and schedules CreaBlocs; a meteor counts as free whenever its object is
 * inactive.
 */
#include "arenas/props/MeteoreApparition.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace vf {

void MeteoreApparition::Start() {
    for (int i = 0; i < pooledAmount; ++i) {
        GameObject* meteor = bloc.Instantiate(transform());
        if (!meteor) continue;
        meteor->SetActive(false);
        blocs.push_back(meteor);
    }
    InvokeRepeating([this] { CreaBlocs(); }, fireTime, fireTime);
}

void MeteoreApparition::CreaBlocs() {
    if (!Enable) return;
    // Drawn before the search, so a drop with no free meteor still uses up one random number.
    xpos = Random::Range(MinPosition, MaxPosition);
    for (GameObject* meteor : blocs) {
        if (!meteor || meteor->activeSelf()) continue;
        blocPoolPosition = {transform()->position().x + xpos, kDropHeight};
        meteor->transform()->SetPosition(blocPoolPosition);
        meteor->transform()->SetEulerZ(transform()->eulerZ());
        // Activated last, so it is already placed and turned when it wakes.
        meteor->SetActive(true);
        return;
    }
}

} // namespace vf
