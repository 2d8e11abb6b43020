/*
 * Builds the question dialog and funnels both buttons into Answer, which passes the choice to the
 * handler stored by Show. The handler is stored before the dialog opens, so it is in place for the
 * first tap.
 */
#include "ui/dialogs/ConfirmDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"

namespace vf {

ConfirmDialog* ConfirmDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "ConfirmDialog", {700, 380}, "ARE YOU SURE?", Palette::Orange);
    auto* dialog = frame.root->gameObject()->AddComponent<ConfirmDialog>();
    // Shown over another dialog, which stays in view under it.
    dialog->showAlone = false;
    dialog->messageText = frame.AddMessage("Message", "Do you want to go on?", {0, 40}, {560, 110}, 30);
    // Both buttons are 220 wide and centred 130 to either side, so NO spans -240 to -20 and YES 20
    // to 240, leaving a gap of 40.
    dialog->noButton =
        Widgets::MakeButton(frame.panel, "noButton", "NO", {0.5f, 0}, {-130, 44}, {220, 84}, Palette::Blue);
    dialog->yesButton =
        Widgets::MakeButton(frame.panel, "yesButton", "YES", {0.5f, 0}, {130, 44}, {220, 84}, Palette::Orange);
    frame.AddCloseButton(dialog);
    frame.AddSlide();
    return dialog;
}

void ConfirmDialog::Start() {
    listeners_.Add(noButton, [this] { OnNoClick(); });
    listeners_.Add(yesButton, [this] { OnYesClick(); });
}

void ConfirmDialog::OnDestroy() {
    // The handlers capture `this`, so they come off the buttons before the dialog goes.
    listeners_.Clear();
    DialogOf<ConfirmDialog>::OnDestroy();
}

void ConfirmDialog::Show(std::function<void(bool)> choiceYes) {
    // Replaces the handler of an earlier question, which then gets no answer.
    callBack = std::move(choiceYes);
    Show();
}

void ConfirmDialog::OnYesClick() { Answer(true); }

void ConfirmDialog::OnNoClick() { Answer(false); }

void ConfirmDialog::Answer(bool yes) {
    if (!callBack) {
        Log::Warning(std::string("ConfirmDialog: answered ") + (yes ? "yes" : "no") + " with no question asked");
        return;
    }
    // The handler may ask the next question, which replaces it: call a copy.
    std::function<void(bool)> handler = callBack;
    // If the handler calls Show, `callBack` is assigned while this call is still running; the
    // local copy keeps the running closure and its captures alive.
    handler(yes);
}

} // namespace vf
