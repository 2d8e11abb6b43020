/*
 * Takes its position in the cycle from the session's count of loading screens, or the first
 * animation without a session; with three animations a count of 5 picks index 2.
 */
#include "services/LoadingStickmanAnimation.h"

#include "platform/graphics/SkeletonAnimation.h"
#include "progression/GameManager.h"

namespace vf {

void LoadingStickmanAnimation::Awake() {
    if (ske) ske->ClearTracks();
}

void LoadingStickmanAnimation::OnEnable() {
    if (!ske || animations.empty()) return;
    GameManager* session = GameManager::Instance();
    int count = session ? session->CountLoadingScreen() : 0;
    ske->SetAnimation(0, animations[static_cast<size_t>(count) % animations.size()], true);
}

} // namespace vf
