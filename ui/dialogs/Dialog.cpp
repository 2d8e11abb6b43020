/*
 * Passes opening and closing to the effect on the dialog's object, and sends close requests to the
 * manager, which calls Close back.
 */
#include "ui/dialogs/Dialog.h"

#include "platform/core/Log.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/IDialogEffect.h"

namespace vf {

namespace {

// Cross-casts each component, because effects inherit the interface beside Component; the first
// match wins.
IDialogEffect* FindEffect(GameObject* go) {
    for (Component* c : go->GetComponents<Component>())
        if (auto* effect = dynamic_cast<IDialogEffect*>(c)) return effect;
    return nullptr;
}

} // namespace

void Dialog::Awake() { dialogEffect = FindEffect(gameObject()); }

void Dialog::Open() {
    Log::Info(name() + "Open");
    // An effect added after the dialog woke is found on first use.
    if (!dialogEffect) dialogEffect = FindEffect(gameObject());
    if (dialogEffect) dialogEffect->Open();
}

void Dialog::Close() {
    if (!dialogEffect) dialogEffect = FindEffect(gameObject());
    if (dialogEffect) dialogEffect->Close();
}

// Takes effect only while this dialog is on top, since the manager ignores others.
void Dialog::OnBackPressed() {
    if (DialogManager* manager = DialogManager::Instance()) manager->CloseDialog(this);
}

} // namespace vf
