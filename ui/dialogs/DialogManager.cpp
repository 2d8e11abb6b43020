/*
 * Keeps the stack of open dialogs, routes the back key, and runs the unlock buttons of the two
 * character pickers. InitAwake makes the dialogs up front and hides them; after that OpenDialog
 * pushes and CloseDialog pops, the last entry being the one on top. For faces, ShowUnlockButton
 * remembers an index for each side, and UnlockButtonClick reads it later to charge coins or play a
 * video; both ways end in UnlockFace.
 */
#include "ui/dialogs/DialogManager.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/AdNetwork.h"
#include "platform/ui/Button.h"
#include "progression/GameData.h"
#include "progression/SaveGameData.h"
#include "services/GameSceneManager.h"
#include "ui/CharacterPickerUI.h"
#include "ui/FacePickerDialog.h"
#include "ui/RewardedVideo.h"
#include "ui/SelectMenu.h"
#include "ui/ShopDialog.h"
#include "ui/UnlockButton.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

void DialogManager::InitAwake() {
    Transform* parent = dialogParent ? dialogParent.Get() : transform();
    for (DialogTemplate* make :
         {&settingDialog, &coinShopDialog, &confirmDialog, &colorPickerDialog, &facePickerDialog, &weaponPickerDialog,
          &quitDialog, &pauseDialog, &resetTournamentDialog, &tournamentContinueDialog, &survivalEndDialog,
          &rateDialog, &adsLoadingDialog, &alertDialog}) {
        // An empty template is skipped, so this loop makes no instance for that dialog.
        if (!*make) continue;
        // The instance wakes (and registers as its class's Instance) before it is hidden.
        if (Dialog* dialog = (*make)(parent)) dialog->gameObject()->SetActive(false);
    }
    if (leftUnlockButton) leftUnlockButton->onClick.Subscribe([this] { OnLeftUnlockButtonClicked(); });
    if (rightUnlockButton) rightUnlockButton->onClick.Subscribe([this] { OnRightUnlockButtonClicked(); });
    // The event is static and the handler captures `this`, so the id is kept for OnDestroy to take
    // the handler off.
    loadSubscription_ = GameSceneManager::OnLoadStart().Subscribe([this] { HideAllUnlockSkillButton(); });
}

void DialogManager::OnDestroy() {
    GameSceneManager::OnLoadStart().Unsubscribe(loadSubscription_);
    Singleton<DialogManager>::OnDestroy();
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
        // Hides from the top down but leaves the entries on the stack, which lets CloseDialog
        // bring one back. With [A, B] open, a showAlone dialog C closes B, then A, and the stack
        // becomes [A, B, C]. The hiding runs through their effects, so their close events are
        // raised although they are still stacked.
        for (auto it = dialogStack.rbegin(); it != dialogStack.rend(); ++it)
            if (Dialog* below = it->Get()) below->Close();
    }
    // Opened before it is pushed: a listener called during Open still sees the dialog below as the
    // top one.
    dialogInstance->Open();
    dialogStack.emplace_back(dialogInstance);
}

void DialogManager::CloseDialog(Dialog* dialog) {
    if (!dialog) return;
    if (dialogStack.empty()) {
        Log::Warning("DIALOGMANAGER Close Dialog ERROR: No dialog in stack!");
        return;
    }
    // Only the top dialog can be closed; a request for one further down is dropped without a log
    // line.
    if (dialogStack.back().Get() != dialog) return;
    // Popped before Close, so listeners raised during the closing no longer find this dialog on
    // the stack.
    dialogStack.pop_back();
    dialog->Close();
    // A dialog without showAlone hid nothing when it opened, so there is nothing to open again.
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
        // An open dialog swallows the key even when it refuses to close, so the scene's own back
        // action can't run beneath it.
        return;
    }
    // Looked up with find, so a scene with no action gets no empty entry.
    auto action = backActions_.find(GameSceneManager::GetCurrentSceneIndex());
    if (action != backActions_.end() && action->second) action->second();
}

namespace {

// Accepts indices from 0 to the catalogue's size minus 1 and logs an error for others. The pointer
// leads into the catalogue itself, so unlocking through it changes the shared entry.
FaceData* FaceAt(int index) {
    GameData* data = GameData::Instance();
    if (!data || index < 0 || index >= static_cast<int>(data->Faces.size())) {
        Log::Error("DialogManager: face " + std::to_string(index) + " is not in the catalogue (" +
                   std::to_string(data ? data->Faces.size() : 0) + " faces); no unlock offered");
        return nullptr;
    }
    return &data->Faces[static_cast<size_t>(index)];
}

void OpenedOn(CharacterPickerUI* panel) {
    if (panel) panel->OnFaceUnlocked();
}

} // namespace

void DialogManager::ShowUnlockButton(bool isLeft, int buttonSelectIndex) {
    (isLeft ? skinButtonIndexLeft : skinButtonIndexRight) = buttonSelectIndex;
    Button* button = isLeft ? leftUnlockButton.Get() : rightUnlockButton.Get();
    if (!button) return;
    // The index is already stored by this point, even for a face that turns out to be unlocked or
    // missing; UnlockFace compares the two sides' stored indices.
    const FaceData* face = FaceAt(buttonSelectIndex);
    const bool locked = face && face->IsLocked();
    button->gameObject()->SetActive(locked);
    if (!locked) return;
    Transform* variants = button->transform();
    const bool coin = face->lockType == LockItem::LockType::Coin;
    // The button's first child is the look for a coin price and the second the look for other
    // locks; with fewer than two children neither is switched.
    if (variants->childCount() >= 2) {
        variants->GetChild(0)->gameObject()->SetActive(coin);
        variants->GetChild(1)->gameObject()->SetActive(!coin);
    }
    if (auto* unlock = button->GetComponent<UnlockButton>(); unlock && coin) unlock->SetPrice(face->Price);
}

void DialogManager::HideAllUnlockSkillButton() {
    for (Button* button : {leftUnlockButton.Get(), rightUnlockButton.Get()})
        if (button) button->gameObject()->SetActive(false);
}

void DialogManager::UnlockButtonClick(bool isLeft) {
    const int index = isLeft ? skinButtonIndexLeft : skinButtonIndexRight;
    FaceData* face = FaceAt(index);
    // Checked again on the click, since the face may have been unlocked after the button was
    // shown.
    if (!face || !face->IsLocked()) return;
    if (face->lockType == LockItem::LockType::Video) {
        // The callback captures a Ref and the index, not `this` and the face pointer, so it can
        // check on completion that the manager still exists and fetch the face anew.
        Ref<DialogManager> self(this);
        RewardedVideo::ShowWithLoading([self, index, isLeft] {
            // A second video watched for a face the first one already opened opens nothing.
            FaceData* watched = FaceAt(index);
            if (self && watched && watched->IsLocked()) self->UnlockFace(*watched, isLeft);
        });
        return;
    }
    const int coins = SaveGameData::Coin().Value();
    // A balance equal to the price is enough: 500 coins buy a 500-coin face and leave 0, while 300
    // coins open the shop for a price of 500 instead.
    if (coins < face->Price) {
        Log::Warning("K du coin roi ban oi!!!");
        if (ShopDialog* shop = ShopDialog::Instance()) shop->ShowForPrice(face->Price);
        return;
    }
    UnlockFace(*face, isLeft);
    SaveGameData::Coin().SetValue(coins - face->Price);
}

void DialogManager::UnlockFace(FaceData& face, bool isLeft) {
    SelectMenu* menu = SelectMenu::Instance;
    // When both sides last showed the same face, say 7 and 7, one unlock serves both: both buttons
    // hide and both pickers are told. With 7 and 9, only the side that was clicked is updated.
    if (skinButtonIndexLeft == skinButtonIndexRight) {
        HideAllUnlockSkillButton();
        OpenedOn(menu ? menu->character1UIPicker.Get() : nullptr);
        OpenedOn(menu ? menu->character2UIPicker.Get() : nullptr);
    } else {
        if (Button* button = isLeft ? leftUnlockButton.Get() : rightUnlockButton.Get())
            button->gameObject()->SetActive(false);
        OpenedOn(menu ? (isLeft ? menu->character1UIPicker.Get() : menu->character2UIPicker.Get()) : nullptr);
    }
    face.UnLock();
    if (FacePickerDialog* picker = FacePickerDialog::Instance()) picker->UnlockCurrentButton();
}

} // namespace vf
