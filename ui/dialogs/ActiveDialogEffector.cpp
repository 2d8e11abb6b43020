/*
 * Raises the completion events inside Open and Close, so listeners run before those calls return;
 * without a dialog it only switches the object.
 */
#include "ui/dialogs/ActiveDialogEffector.h"

#include "ui/dialogs/Dialog.h"

namespace vf {

void ActiveDialogEffector::Open() {
    gameObject()->SetActive(true);
    if (dialog) dialog->OnOpenComplete.Raise();
}

void ActiveDialogEffector::Close() {
    gameObject()->SetActive(false);
    if (!dialog) return;
    dialog->OnCloseStart.Raise(dialog.Get());
    dialog->OnCloseComplete.Raise();
}

} // namespace vf
