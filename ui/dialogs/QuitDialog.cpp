/*
 * Builds the quit dialog and ties its buttons to their actions: Build creates the objects and
 * stores the buttons, Start attaches the clicks to them, and OnDestroy takes the clicks off again.
 */
#include "ui/dialogs/QuitDialog.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"

namespace vf {

QuitDialog* QuitDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "QuitDialog", {640, 400}, "QUIT", Palette::Red);
    auto* dialog = frame.root->gameObject()->AddComponent<QuitDialog>();
    DialogFrame::AddIcon(frame.panel, "Icon", "Dialogs/door", {0.5f, 0.5f}, {0, 70}, {110, 110});
    frame.AddMessage("Message", "Leave the arena for now?", {0, -20}, {560, 50}, 30);
    // The centres of NO and YES lie 260 apart and each is 220 wide, which leaves a gap of 40
    // between them.
    dialog->noButton = Widgets::MakeButton(frame.panel, "noButton", "NO", {0.5f, 0}, {-130, 44}, {220, 84},
                                           Palette::Blue);
    dialog->yesButton = Widgets::MakeButton(frame.panel, "yesButton", "YES", {0.5f, 0}, {130, 44}, {220, 84},
                                            Palette::Red);
    frame.AddCloseButton(dialog);
    frame.AddSlide();
    return dialog;
}

void QuitDialog::Start() {
    listeners_.Add(noButton, [this] { OnNoClick(); });
    listeners_.Add(yesButton, [this] { OnYesClick(); });
}

void QuitDialog::OnDestroy() {
    // The click handlers hold this dialog's pointer, so they are removed before the base class
    // finishes the teardown.
    listeners_.Clear();
    DialogOf<QuitDialog>::OnDestroy();
}

void QuitDialog::OnNoClick() { OnBackPressed(); }

void QuitDialog::OnYesClick() { Application::Quit(); }

} // namespace vf
