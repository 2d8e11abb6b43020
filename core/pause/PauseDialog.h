// The pause dialog of the fight: quick settings that act at once (music, health bars, fighter
// outlines, calm shake and flashes, which side the stick is on), home, and resume. It is opened with the game's time
// scale at 0, so everything in it runs on unscaled time.
//
//   music, health, outline,  each inverts its saved value and shows onSprite / offSprite
//   calm effects
//   stick left / right       saves the side; the chosen button is tinted activeColor, the other
//                            disableColor
//   home                     time scale 1, the dialog stack emptied, this dialog closed, the home
//                            scene loaded (a tournament match will ask first, once the bracket
//                            exists)
//   resume, back             time scale 1, then closed like any dialog
#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class VectorDrawing;

class PauseDialog final : public DialogOf<PauseDialog> {
public:
    std::shared_ptr<const VectorDrawing> onSprite;
    std::shared_ptr<const VectorDrawing> offSprite;
    Ref<Button> musicButton;
    Ref<Button> showHealthButton;
    Ref<Button> characterOutlineButton;
    Ref<Button> calmEffectsButton;
    Ref<Button> joystickControlLeftButton;
    Ref<Button> joystickControlRightButton;
    Ref<Button> homeButton;
    Ref<Button> resumeButton;
    Color activeColor = Color::White();
    Color disableColor{0.5f, 0.5f, 0.5f, 1};

    // Wires the toggles, the stick sides and home (resume is wired where the dialog is built).
    void Start() override;
    // Shows the saved values each time the dialog appears.
    void OnEnable() override;

    void OnMusicButtonClicked();
    void OnShowHealthButtonClicked();
    void OnOutlineButtonClicked();
    void OnCalmEffectsButtonClicked();
    void JoystickControlLeftButtonClicked();
    void JoystickControlRightButtonClicked();
    void OnHomeButtonClicked();
    void DisplayJoyStick(bool isLeft);
    void OnBackPressed() override;

private:
    // The toggle's face: onSprite while its value is on, offSprite while it is off.
    void ShowToggle(Button* button, bool on) const;
};

} // namespace vf
