// A pop-up of the game (settings, pickers, pause, quit, ...): one long-lived instance per dialog
// class, opened and closed through the DialogManager's stack. How it appears and disappears is the
// job of the effect component on the same object (IDialogEffect): at once, or animated.
//
//   showAlone   while it is on top, the dialogs below it are hidden; they re-open when it closes
//   UsingBlack  the back key may close it (a dialog with a dark backdrop)
//
// DialogOf<T> is the base of each concrete dialog class T (a class and a class template cannot
// share a name): the first instance made is T's Instance and a later copy destroys itself at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vf {

class IDialogEffect;

class Dialog : public Component {
public:
    bool showAlone = true;
    bool UsingBlack = true;
    Event<> OnOpenComplete;
    Event<Dialog*> OnCloseStart;
    Event<> OnCloseComplete;
    IDialogEffect* dialogEffect = nullptr;

    // Finds the effect on the same object.
    void Awake() override;
    // Logs "<name>Open" and shows the dialog through its effect.
    virtual void Open();
    virtual void Close();
    // Asks the manager to close this dialog; the dialogs' close controls call it.
    virtual void OnBackPressed();
    // Called when the opening animation has ended.
    virtual void OnDialogOpenComplete() {}
};

template <class T>
class DialogOf : public Dialog {
public:
    static T* Instance() { return instance_; }

    void Awake() override {
        Dialog::Awake();
        if (instance_ && instance_ != this) {
            Runtime::Current().Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }
    ~DialogOf() override {
        if (instance_ == this) instance_ = nullptr;
    }
    // Opens the instance through the manager; nothing before the manager or the instance exists.
    virtual void Show();

private:
    static inline thread_local T* instance_ = nullptr;
};

} // namespace vf

#include "ui/dialogs/DialogManager.h"

namespace vf {
template <class T>
void DialogOf<T>::Show() {
    if (T* instance = Instance(); instance && DialogManager::Instance()) DialogManager::Instance()->OpenDialog(instance);
}
} // namespace vf
