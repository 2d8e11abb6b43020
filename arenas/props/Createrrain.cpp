/*
 * Reuses a fixed pool of blocks: an inactive block counts as free, so a dropped one can only
 * return once something deactivates it.
 */
#include "arenas/props/Createrrain.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace vf {

void Createrrain::Start() {
    for (int i = 0; i < pooledAmount; ++i) {
        GameObject* block = bloc.Instantiate(transform());
        // A failed copy only makes the pool smaller.
        if (!block) continue;
        block->SetActive(false);
        blocs.push_back(block);
    }
    InvokeRepeating([this] { CreaBlocs(); }, TimeDepartBloc, fireTime);
}

void Createrrain::CreaBlocs() {
    ypos = Random::Range(hauteurObjectmin, hauteurObjectmax);
    xpos = Random::Range(MinPosition, MaxPosition);
    for (GameObject* block : blocs) {
        if (!block || block->activeSelf()) continue;
        blocPoolPosition = {xpos, ypos};
        // Place and angle are set while the block is still inactive, so it never shows up where
        // its last drop ended.
        block->transform()->SetPosition(blocPoolPosition);
        block->transform()->SetEulerZ(transform()->eulerZ());
        block->SetActive(true);
        return;
    }
}

} // namespace vf
