// Asks whether to abandon the running tournament (the pause menu's home control during a
// tournament match opens it): Yes leaves the fight for the home screen and resets the tournament;
// No closes it.
#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class Transform;

class ResetTournamentDialog final : public DialogOf<ResetTournamentDialog> {
public:
    Ref<Button> yesButton;
    Ref<Button> noButton;
    // Finds the pause menu, closed with this dialog; set by whoever assembles the dialogs.
    static inline thread_local std::function<Dialog*()> pauseDialog;

    static ResetTournamentDialog* Build(Transform* parent);

    void Start() override;
    void OnDestroy() override;
    void OnYesButtonClicked();

private:
    ClickListeners listeners_;
};

} // namespace vf
