/*
 * Ties two buttons to static actions for as long as the component lives; both actions do nothing
 * while the scene manager is loading.
 */
#include "core/match/ResultMenu.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "services/AdHelper.h"
#include "services/GameSceneManager.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {

void ResultMenu::Start() {
    if (rematchButton) rematchSubscription_ = rematchButton->onClick.Subscribe([] { Rematch(); });
    if (homeButton) homeSubscription_ = homeButton->onClick.Subscribe([] { Home(); });
}

void ResultMenu::OnDestroy() {
    if (rematchButton) rematchButton->onClick.Unsubscribe(rematchSubscription_);
    if (homeButton) homeButton->onClick.Unsubscribe(homeSubscription_);
}

void ResultMenu::Rematch() {
    // Once: a second press, or the automatic replay, while the new match loads starts no other.
    GameSceneManager* loader = GameSceneManager::Instance();
    if (loader && !loader->IsLoading()) loader->ReplayGame();
}

void ResultMenu::Home() {
    GameSceneManager* loader = GameSceneManager::Instance();
    // Without a scene manager Home still goes on, since the load is a static call; Rematch needs
    // the instance.
    if (loader && loader->IsLoading()) return;
    if (AdHelper* ads = AdHelper::Instance()) ads->InGameBack();
    // Normal speed and a cleared dialog stack come before the load, so neither a stopped clock nor
    // an open dialog follows to the home screen.
    Time::SetTimeScale(1);
    if (DialogManager* manager = DialogManager::Instance()) manager->ClearDialogs();
    GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
}

} // namespace vf
