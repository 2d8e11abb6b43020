/*
 * Builds the notice and sends OK down the same OnBackPressed path as the close control, so both
 * leave through the manager's stack.
 */
#include "ui/dialogs/AlertDialog.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"

namespace vf {

AlertDialog* AlertDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "AlertDialog", {680, 400}, "NOTICE", Palette::Orange);
    auto* dialog = frame.root->gameObject()->AddComponent<AlertDialog>();
    // It tells about something that happened over another dialog (a picker), which stays in view.
    dialog->showAlone = false;
    dialog->messageText = frame.AddMessage("messageText", "", {0, 40}, {600, 150}, 28);
    // The button spans 44 to 128 above the panel's bottom edge, while the message box spans 165 to
    // 315, so the two don't overlap.
    dialog->okButton = Widgets::MakeButton(frame.panel, "okButton", "OK", {0.5f, 0}, {0, 44}, {240, 84});
    frame.AddCloseButton(dialog);
    frame.AddSlide();
    return dialog;
}

void AlertDialog::Start() { listeners_.Add(okButton, [this] { OnBackPressed(); }); }

void AlertDialog::OnDestroy() {
    listeners_.Clear();
    // The base call clears the class's Instance; without it the override would leave that to the
    // destructor.
    DialogOf<AlertDialog>::OnDestroy();
}

void AlertDialog::SetMessage(const std::string& text) {
    if (Text* message = messageText.Get()) message->text = text;
}

} // namespace vf
