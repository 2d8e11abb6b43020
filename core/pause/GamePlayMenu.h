// The fight's own menu: the pause button (and the Pause key: P, a gamepad's Start) freezes game
// time and shows the pause dialog; the time runs again when that dialog leaves the dialog stack.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Button;
class Dialog;
class PauseDialog;

class GamePlayMenu final : public Component {
public:
    static inline thread_local GamePlayMenu* Instance = nullptr;

    Ref<Button> pauseButton;

    // Time scale 0 and the pause dialog shown. Without a pause dialog to resume from it logs a
    // warning and leaves the game running.
    void OnPauseButtonClicked();
    // The pause dialog started closing: time scale 1, unless it is only hidden under a dialog
    // opened over it (it is still on the stack then and comes back when that one closes).
    void OnSettingDialog_Close(Dialog* dialog);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Ref<PauseDialog> watched_;
    int clickSubscription_ = 0;
    int closeSubscription_ = 0;
};

} // namespace vf
