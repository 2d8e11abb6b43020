/*
 * Sets up the dialog layer on the services object. Build makes the canvas, adds the DialogManager
 * and points it at that canvas, then hands it the functions that build each dialog, one back-key
 * action for each of four scenes, and the two unlock buttons. What the manager gets is mostly
 * functions to call later, so scene and match state is looked up when a key is pressed and not
 * captured here.
 */
#include "app/DialogsPrefab.h"

#include "core/match/GameBegin.h"
#include "core/pause/GamePlayMenu.h"
#include "core/pause/PauseDialog.h"
#include "core/pause/PauseDialogPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/TournamentController.h"
#include "services/GameSceneManager.h"
#include "ui/ColorPickerDialog.h"
#include "ui/FacePickerDialog.h"
#include "ui/ShopDialog.h"
#include "ui/UnlockButton.h"
#include "ui/WeaponPickerDialog.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AdsLoadingDialog.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/QuitDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/dialogs/ResetTournamentDialog.h"
#include "ui/dialogs/TournamentContineDialog.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/dialogs/SurvivalEndDialog.h"

namespace vf {
namespace {

// Above the screens, the fight's interface and the loading cover's fade-in.
constexpr int kDialogCanvasOrder = 300;
// Over each selection-screen fighter's legs, clear of the pickers that slide over the middle.
constexpr Vector2 kUnlockButtonFromCorner{180, 270};

// Each slot receives a Build function, not its result, so no dialog is created by this call.
void AssignTemplates(DialogManager& manager) {
    manager.settingDialog = SettingDialog::Build;
    manager.coinShopDialog = ShopDialog::Build;
    manager.confirmDialog = ConfirmDialog::Build;
    manager.colorPickerDialog = ColorPickerDialog::Build;
    manager.facePickerDialog = FacePickerDialog::Build;
    manager.weaponPickerDialog = WeaponPickerDialog::Build;
    manager.quitDialog = QuitDialog::Build;
    manager.pauseDialog = PauseDialogPrefab::Build;
    manager.resetTournamentDialog = ResetTournamentDialog::Build;
    // The hook is static, shared by all reset dialogs, and asks for the pause dialog at the moment
    // of use, because none has been built when this line runs.
    ResetTournamentDialog::pauseDialog = []() -> Dialog* { return PauseDialog::Instance(); };
    manager.tournamentContinueDialog = TournamentContineDialog::Build;
    manager.rateDialog = RateDialog::Build;
    manager.adsLoadingDialog = AdsLoadingDialog::Build;
    manager.alertDialog = AlertDialog::Build;
    manager.survivalEndDialog = SurvivalEndDialog::Build;
}

void AssignBackActions(DialogManager& manager) {
    // Without a quit dialog the key does nothing on the home screen.
    manager.SetBackAction(GameSceneManager::HOME_SCENE, [] {
        if (QuitDialog* quit = QuitDialog::Instance()) quit->Show();
    });
    manager.SetBackAction(GameSceneManager::SELECT_SCENE,
                          [] { GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE); });
    manager.SetBackAction(GameSceneManager::TOURNAMENT_SCENE, [] {
        // Read at each key press, since a tournament may start or end after this set-up. While one
        // runs, back leads home; otherwise it returns to the selection screen.
        const bool tournamentRunning = TournamentController::State() != TournamentState::None;
        GameSceneManager::LoadScene(tournamentRunning ? GameSceneManager::HOME_SCENE : GameSceneManager::SELECT_SCENE);
    });
    // In a fight the back key pauses, until the match is over.
    manager.SetBackAction(GameSceneManager::GAMEPLAY_SCENE, [] {
        // A missing match does not prevent pausing: the menu alone decides then. STOP counts only
        // when there is a match to ask.
        const GameBegin* match = GameBegin::Instance;
        if (GamePlayMenu* menu = GamePlayMenu::Instance; menu && !(match && match->STOP)) menu->OnPauseButtonClicked();
    });
}

} // namespace

void DialogsPrefab::Build(GameObject* servicesRoot) {
    RectTransform* canvas = Widgets::MakeCanvas("Dialogs", kDialogCanvasOrder);
    canvas->transform()->SetParent(servicesRoot->transform(), false);
    auto* manager = servicesRoot->AddComponent<DialogManager>();
    manager->dialogParent = canvas->transform();
    AssignTemplates(*manager);
    AssignBackActions(*manager);
    // Made before the dialogs, so an open dialog's backdrop covers them.
    manager->leftUnlockButton = UnlockButton::Build(canvas, "leftUnlockButton", {0, 0}, kUnlockButtonFromCorner);
    // Mirrors the left button: the anchor moves to the other side and only x changes sign, giving
    // {-180, 270}, so both sit equally far in and equally high.
    manager->rightUnlockButton = UnlockButton::Build(
        canvas, "rightUnlockButton", {1, 0}, {-kUnlockButtonFromCorner.x, kUnlockButtonFromCorner.y});
}

} // namespace vf
