// A yes-or-no question: Show(choiceYes) keeps the caller's handler and opens the dialog; Yes calls
// it with true, No with false. Neither closes the dialog: the caller decides what comes next (and
// closes it through the manager); its close control closes it without an answer.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class Text;
class Transform;

class ConfirmDialog final : public DialogOf<ConfirmDialog> {
public:
    std::function<void(bool)> callBack;
    Ref<Button> noButton;
    Ref<Button> yesButton;
    // The question; callers may set its text before showing.
    Ref<Text> messageText;

    static ConfirmDialog* Build(Transform* parent);

    using DialogOf<ConfirmDialog>::Show;
    void Show(std::function<void(bool)> choiceYes);
    void OnYesClick();
    void OnNoClick();

    void Start() override;
    void OnDestroy() override;

private:
    void Answer(bool yes);

    ClickListeners listeners_;
};

} // namespace vf
