/*
 * Stops and restarts game time around the pause dialog. The button and the key both lead to
 * OnPauseButtonClicked, which freezes time and shows the dialog; the dialog's OnCloseStart leads
 * back to OnSettingDialog_Close, which lets time run. Subscriptions made in Awake and Start are
 * dropped in OnDestroy.
 */
#include "core/pause/GamePlayMenu.h"

#include <algorithm>

#include "core/pause/PauseDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Button.h"
#include "services/SceneMusic.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

bool OnStack(const DialogManager* manager, const Dialog* dialog) {
    return manager && std::any_of(manager->dialogStack.begin(), manager->dialogStack.end(),
                                  [dialog](const Ref<Dialog>& d) { return d.Get() == dialog; });
}

} // namespace

void GamePlayMenu::Awake() {
    Instance = this;
    if (pauseButton) clickSubscription_ = pauseButton->onClick.Subscribe([this] { OnPauseButtonClicked(); });
}

void GamePlayMenu::Start() {
    if (SceneMusic::Instance) SceneMusic::Instance->UpdateMusic();
    // The dialog outlives the fight scenes; the menu of each scene listens while it exists.
    watched_ = PauseDialog::Instance();
    if (watched_)
        closeSubscription_ = watched_->OnCloseStart.Subscribe([this](Dialog* d) { OnSettingDialog_Close(d); });
}

void GamePlayMenu::OnDestroy() {
    if (Button* button = pauseButton.Get()) button->onClick.Unsubscribe(clickSubscription_);
    if (PauseDialog* dialog = watched_.Get()) dialog->OnCloseStart.Unsubscribe(closeSubscription_);
    // Cleared only if it still points here, since another menu may already have taken the slot in
    // its Awake.
    if (Instance == this) Instance = nullptr;
}

void GamePlayMenu::Update() {
    // The key is the ad's while one covers the screen.
    if (!Input::GetKeyDown(Key::Pause) || AdNetwork::IsShowingAd()) return;
    DialogManager* manager = DialogManager::Instance();
    PauseDialog* dialog = PauseDialog::Instance();
    if (!manager) return;
    // With the pause dialog on top the key acts as Back, with an empty stack it pauses, and with
    // another dialog on top it does nothing.
    if (dialog && manager->GetTopDialog() == dialog) dialog->OnBackPressed();
    else if (manager->dialogStack.empty()) OnPauseButtonClicked();
}

void GamePlayMenu::OnPauseButtonClicked() {
    PauseDialog* dialog = PauseDialog::Instance();
    // Checked before time stops: the restart hangs on the dialog closing, so freezing without one
    // would leave the fight stuck.
    if (!dialog || !DialogManager::Instance()) {
        Log::Warning("GAMEPLAYMENU Pause: there is no pause dialog to resume from; the fight goes on");
        return;
    }
    Time::SetTimeScale(0);
    dialog->Show();
}

void GamePlayMenu::OnSettingDialog_Close(Dialog* dialog) {
    if (OnStack(DialogManager::Instance(), dialog)) return;
    Time::SetTimeScale(1);
}

} // namespace vf
