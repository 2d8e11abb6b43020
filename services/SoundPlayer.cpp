/*
 * Subscribes to the button beside it and looks the manager up at each click, so none need exist at
 * Start.
 */
#include "services/SoundPlayer.h"

#include "platform/ui/Button.h"
#include "services/SoundManager.h"

namespace vf {

void SoundPlayer::Start() {
    button = GetComponent<Button>();
    if (!button) return;
    clickSubscription_ = button->onClick.Subscribe([] {
        if (SoundManager* manager = SoundManager::Instance()) SoundManager::PlayOneShot(manager->clickClip, 1);
    });
}

void SoundPlayer::OnDestroy() {
    // Still 0 if Start never subscribed.
    if (button && clickSubscription_) button->onClick.Unsubscribe(clickSubscription_);
}

} // namespace vf
