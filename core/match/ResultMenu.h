// The buttons under a match's result: Rematch plays the same match again at once, Home leaves for
// the home screen as the pause dialog's Home does. Shown with the result where the mode lets a
// match be played again at will (Single, Versus); the automatic replay still follows its delay.
// Its canvas lies over the sticks with a clear backdrop, so the focus navigation of keys and pads
// reaches the buttons (starting on Rematch) and the fight takes no more touches.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Button;

class ResultMenu final : public Component {
public:
    Ref<Button> rematchButton;
    Ref<Button> homeButton;

    void Start() override;
    void OnDestroy() override;

    static void Rematch();
    static void Home();

private:
    int rematchSubscription_ = 0;
    int homeSubscription_ = 0;
};

} // namespace vf
