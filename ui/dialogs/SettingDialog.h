// The settings dialog: switches the saved options (sound, health bars, the fighters' outline, calm
// shakes and flashes, the ads between matches, the side of the joystick), brings the first-match hints back, and links out
// to rating the game, its social page, a feedback mail and the privacy policy. A change is saved at once; the music, the health bars, the outlines and the
// sticks follow the saved values themselves.
//
//   musicButton, showHealthButton, characterOutlineButton   invert SOUND, SHOW_HELATH_BAR, OUTLINE
//                                                           and show the new face
//   calmEffectsButton                                       inverts CALM_EFFECTS
//   interstitialAdsButton                                   inverts SHOW_INTERSTITIALS (the ads
//                                                           between matches; rewarded videos stay)
//   showHintsAgainButton                                    clears HINTS_DONE (inert while it is 0)
//   joystickControlLeftButton / ...RightButton              JOY_STICK_LEFT true / false; the chosen
//                                                           one tinted activeColor, the other
//                                                           disableColor
//   rateUsButton, followUsButton, feedbackButton,           the store page, the social page (in its
//   privacyButton                                           app when installed, else on the web),
//                                                           the feedback mail, the privacy policy
#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/dialogs/ClickListeners.h"
#include "ui/dialogs/Dialog.h"

namespace vf {

class Button;
class Image;
class Transform;
class VectorDrawing;

class SettingDialog final : public DialogOf<SettingDialog> {
public:
    // The two faces of a toggle: on when its option is true.
    std::shared_ptr<const VectorDrawing> onSprite;
    std::shared_ptr<const VectorDrawing> offSprite;
    Ref<Button> musicButton;
    Ref<Button> showHealthButton;
    Ref<Button> characterOutlineButton;
    Ref<Button> calmEffectsButton;
    Ref<Button> interstitialAdsButton;
    Ref<Button> showHintsAgainButton;
    Ref<Button> joystickControlLeftButton;
    Ref<Button> joystickControlRightButton;
    Ref<Button> rateUsButton;
    Ref<Button> followUsButton;
    Ref<Button> feedbackButton;
    Ref<Button> privacyButton;
    Color activeColor = Color::White();
    Color disableColor{0.5f, 0.5f, 0.5f, 1};

    // The dialog's object under parent, inactive until shown.
    static SettingDialog* Build(Transform* parent);

    // Opens the game's store page.
    static void RateUs();
    void FollowUs();
    void Feedback();
    void Privacy();
    void OnMusicButtonClicked();
    void OnShowHealthButtonClicked();
    void OnCharacterOutlineButtonClicked();
    void OnCalmEffectsButtonClicked();
    void OnInterstitialAdsButtonClicked();
    void OnShowHintsAgainButtonClicked();
    void OnJoystickControlLeftButtonClicked();
    void OnJoystickControlRightButtonClicked();

    // The face a toggle shows (its "Face" child), and the tint of a joystick-side button.
    static Image* FaceOf(Button* toggle);
    static Image* TintOf(Button* sideButton);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowToggle(Button* toggle, bool on) const;
    void ShowJoystickSide(bool left) const;
    void ShowHintsAgain() const;

    ClickListeners listeners_;
};

} // namespace vf
