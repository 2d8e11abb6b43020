// Asks the player to rate the game (the home screen decides when): the rate button remembers that
// it was pressed (RateButtonClicked, so the home screen never asks again), opens the store page
// and closes the dialog.
#pragma once

#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class Transform;

class RateDialog final : public DialogOf<RateDialog> {
public:
    Ref<Button> rateButton;

    static RateDialog* Build(Transform* parent);

    void OnRateButtonClicked();

    void Start() override;
    void OnDestroy() override;

private:
    ClickListeners listeners_;
};

} // namespace vf
