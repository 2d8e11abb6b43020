// Asks whether to leave the game (the back key on the home screen opens it): No closes it, Yes
// ends the program the way closing the window does, settings saved and the log closed.
#pragma once

#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class Transform;

class QuitDialog final : public DialogOf<QuitDialog> {
public:
    Ref<Button> noButton;
    Ref<Button> yesButton;

    static QuitDialog* Build(Transform* parent);

    void OnNoClick();
    void OnYesClick();

    void Start() override;
    void OnDestroy() override;

private:
    ClickListeners listeners_;
};

} // namespace vf
