/*
 * Builds the dialog that asks before a tournament is given up, and carries out the leaving. STAY
 * only goes back, while LEAVE runs a fixed sequence: it closes the pause menu and this dialog,
 * restores the time scale, resets the tournament and loads the home scene. The services it calls
 * on the way are skipped when they have no instance.
 */
#include "ui/dialogs/ResetTournamentDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/TournamentController.h"
#include "services/AdHelper.h"
#include "services/GameSceneManager.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {

ResetTournamentDialog* ResetTournamentDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "ResetTournamentDialog", {660, 400}, "LEAVE?", Palette::Red);
    auto* dialog = frame.root->gameObject()->AddComponent<ResetTournamentDialog>();
    DialogFrame::AddIcon(frame.panel, "Icon", "Dialogs/door", {0.5f, 0.5f}, {0, 78}, {100, 100});
    frame.AddMessage("Message", "Leaving ends your tournament. Your bracket will be lost.", {0, -22}, {580, 80}, 28);
    dialog->noButton = Widgets::MakeButton(frame.panel, "noButton", "STAY", {0.5f, 0}, {-130, 44}, {220, 84},
                                           Palette::Blue);
    // The first focus goes to STAY, the choice that loses nothing.
    dialog->noButton->focusFirst = true;
    dialog->yesButton = Widgets::MakeButton(frame.panel, "yesButton", "LEAVE", {0.5f, 0}, {130, 44}, {220, 84},
                                            Palette::Red);
    frame.AddCloseButton(dialog);
    frame.AddSlide();
    return dialog;
}

void ResetTournamentDialog::Start() {
    listeners_.Add(yesButton, [this] { OnYesButtonClicked(); });
    listeners_.Add(noButton, [this] { OnBackPressed(); });
}

void ResetTournamentDialog::OnDestroy() {
    listeners_.Clear();
    DialogOf<ResetTournamentDialog>::OnDestroy();
}

void ResetTournamentDialog::OnYesButtonClicked() {
    if (AdHelper* ads = AdHelper::Instance()) ads->InGameBack();
    // The finder is tested first because calling an empty std::function throws. It may also return
    // null, and then there is no menu to close.
    if (Dialog* pause = pauseDialog ? pauseDialog() : nullptr) pause->Close();
    // The time scale is global and would otherwise carry over into the home scene.
    Time::SetTimeScale(1);
    // The stack is emptied instead of popped: DialogManager's CloseDialog can open the dialog
    // underneath again, which must not happen while the scene is being left.
    if (DialogManager* manager = DialogManager::Instance()) manager->ClearDialogs();
    Close();
    if (TournamentController* bracket = TournamentController::Instance()) bracket->ResetTournament();
    GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
}

} // namespace vf
