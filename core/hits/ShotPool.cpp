/*
 * Scans a pool in order for its first inactive object, skipping references that are empty.
 */
#include "core/hits/ShotPool.h"

#include "platform/core/GameObject.h"

namespace vf {

GameObject* ShotPool::FirstFree(const std::vector<Ref<GameObject>>& pool) {
    for (const Ref<GameObject>& shot : pool)
        if (shot && !shot->activeSelf()) return shot;
    return nullptr;
}

} // namespace vf
