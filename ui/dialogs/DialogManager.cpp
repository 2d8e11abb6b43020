#include "ui/dialogs/DialogManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"
#include "services/GameSceneManager.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

void DialogManager::InitAwake() {
    Transform* parent = dialogParent ? dialogParent.Get() : transform();
    for (DialogTemplate* make :
         {&settingDialog, &coinShopDialog, &confirmDialog, &colorPickerDialog, &facePickerDialog, &weaponPickerDialog,
          &quitDialog, &pauseDialog, &resetTournamentDialog, &tournamentContinueDialog, &survivalEndDialog,
          &rateDialog, &adsLoadingDialog, &alertDialog}) {
        if (!*make) continue;
        // The instance wakes (and registers as its class's Instance) before it is hidden.
        if (Dialog* dialog = (*make)(parent)) dialog->gameObject()->SetActive(false);
    }
}

void DialogManager::Update() {
    // The back key belongs to an ad on screen until the game has it back.
    if (Input::GetKeyDown(Key::Back) && !AdNetwork::IsShowingAd()) OnBackKey();
}

void DialogManager::OpenDialog(Dialog* dialogInstance) {
    if (!dialogInstance) {
        Log::Warning("DIALOGMANAGER Open Dialog Error: invalid dialog");
        return;
    }
    if (dialogInstance->showAlone && !dialogStack.empty()) {
        for (auto it = dialogStack.rbegin(); it != dialogStack.rend(); ++it)
            if (Dialog* below = it->Get()) below->Close();
    }
    dialogInstance->Open();
    dialogStack.emplace_back(dialogInstance);
}

void DialogManager::CloseDialog(Dialog* dialog) {
    if (!dialog) return;
    if (dialogStack.empty()) {
        Log::Warning("DIALOGMANAGER Close Dialog ERROR: No dialog in stack!");
        return;
    }
    if (dialogStack.back().Get() != dialog) return;
    dialogStack.pop_back();
    dialog->Close();
    if (dialog->showAlone && !dialogStack.empty()) {
        if (Dialog* next = dialogStack.back().Get()) {
            next->Open();
            Log::Info("DialogManager Open next Dialog : " + next->name());
        }
    }
}

Dialog* DialogManager::GetTopDialog() const { return dialogStack.empty() ? nullptr : dialogStack.back().Get(); }

void DialogManager::SetBackAction(int sceneIndex, std::function<void()> action) {
    backActions_[sceneIndex] = std::move(action);
}

void DialogManager::OnBackKey() {
    if (!dialogStack.empty()) {
        Dialog* top = GetTopDialog();
        if (top && top->UsingBlack) CloseDialog(top);
        return;
    }
    auto action = backActions_.find(GameSceneManager::GetCurrentSceneIndex());
    if (action != backActions_.end() && action->second) action->second();
}

} // namespace vf
