/*
 * Runs the pause dialog's buttons against SaveGameData, which holds the settings; the dialog keeps
 * no copy of its own. Start connects the buttons to their handlers, all but resume, and OnEnable
 * paints the faces from the saved values. A click writes the new value first and then repaints
 * only the buttons it concerns. Home and back both put the time scale back to 1 as they leave,
 * except that home in a tournament hands over to ResetTournamentDialog and leaves this dialog as
 * it is.
 */
#include "core/pause/PauseDialog.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/GameManager.h"
#include "progression/SaveGameData.h"
#include "progression/TournamentController.h"
#include "services/AdHelper.h"
#include "services/GameSceneManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/ResetTournamentDialog.h"

namespace vf {

void PauseDialog::Start() {
    // The buttons are children of this dialog and go with it: nothing to unsubscribe.
    auto wire = [this](Button* button, void (PauseDialog::*handler)()) {
        // A button field left unset is skipped, so the remaining buttons still get their handlers.
        if (button) button->onClick.Subscribe([this, handler] { (this->*handler)(); });
    };
    wire(musicButton, &PauseDialog::OnMusicButtonClicked);
    wire(showHealthButton, &PauseDialog::OnShowHealthButtonClicked);
    wire(characterOutlineButton, &PauseDialog::OnOutlineButtonClicked);
    wire(calmEffectsButton, &PauseDialog::OnCalmEffectsButtonClicked);
    wire(homeButton, &PauseDialog::OnHomeButtonClicked);
    wire(joystickControlLeftButton, &PauseDialog::JoystickControlLeftButtonClicked);
    wire(joystickControlRightButton, &PauseDialog::JoystickControlRightButtonClicked);
}

void PauseDialog::OnEnable() {
    ShowToggle(musicButton, SaveGameData::Sound().Value());
    ShowToggle(showHealthButton, SaveGameData::IsShowHealthBar().Value());
    ShowToggle(characterOutlineButton, SaveGameData::Outline().Value());
    ShowToggle(calmEffectsButton, SaveGameData::CalmEffects().Value());
    DisplayJoyStick(SaveGameData::IsJoyStickLeft().Value());
}

void PauseDialog::ShowToggle(Button* button, bool on) const {
    if (!button) return;
    // Only an Image has a drawing to swap, so a button whose target graphic is missing or of
    // another kind stays as it is.
    if (auto* face = dynamic_cast<Image*>(button->targetGraphic())) face->drawing = on ? onSprite : offSprite;
}

void PauseDialog::OnMusicButtonClicked() {
    // This is a reference to the value SaveGameData holds, so the flip lands there, and the face
    // is then painted from the value read back.
    MBool& sound = SaveGameData::Sound();
    sound.SetValue(!sound.Value());
    ShowToggle(musicButton, sound.Value());
}

void PauseDialog::OnShowHealthButtonClicked() {
    MBool& show = SaveGameData::IsShowHealthBar();
    show.SetValue(!show.Value());
    ShowToggle(showHealthButton, show.Value());
}

void PauseDialog::OnOutlineButtonClicked() {
    MBool& outline = SaveGameData::Outline();
    outline.SetValue(!outline.Value());
    ShowToggle(characterOutlineButton, outline.Value());
}

void PauseDialog::OnCalmEffectsButtonClicked() {
    MBool& calm = SaveGameData::CalmEffects();
    calm.SetValue(!calm.Value());
    ShowToggle(calmEffectsButton, calm.Value());
}

void PauseDialog::JoystickControlLeftButtonClicked() {
    SaveGameData::IsJoyStickLeft().SetValue(true);
    DisplayJoyStick(true);
}

void PauseDialog::JoystickControlRightButtonClicked() {
    SaveGameData::IsJoyStickLeft().SetValue(false);
    DisplayJoyStick(false);
}

void PauseDialog::DisplayJoyStick(bool isLeft) {
    auto tint = [](Button* button, Color color) {
        // A missing button and a button with no target graphic both give null here and are passed
        // over.
        if (Graphic* face = button ? button->targetGraphic() : nullptr) face->color = color;
    };
    tint(joystickControlLeftButton, isLeft ? activeColor : disableColor);
    tint(joystickControlRightButton, isLeft ? disableColor : activeColor);
}

void PauseDialog::OnHomeButtonClicked() {
    // Leaving a tournament match abandons the tournament: that is asked first.
    GameManager* session = GameManager::Instance();
    if (session && session->GameMode == GameMode::Tournament) {
        if (ResetTournamentDialog* reset = ResetTournamentDialog::Instance()) reset->Show();
        // Returning here leaves the time scale, the dialog stack and the scene untouched while the
        // question is open.
        return;
    }
    if (AdHelper* ads = AdHelper::Instance()) ads->InGameBack();
    if (TournamentController* bracket = TournamentController::Instance()) bracket->ResetTournament();
    // The time scale is global and outlives this dialog, so it is restored before the home scene
    // is loaded.
    Time::SetTimeScale(1);
    if (DialogManager* manager = DialogManager::Instance()) manager->ClearDialogs();
    Close();
    GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE);
}

void PauseDialog::OnBackPressed() {
    Time::SetTimeScale(1);
    Dialog::OnBackPressed();
}

} // namespace vf
