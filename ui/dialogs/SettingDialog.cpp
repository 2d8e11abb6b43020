/*
 * Builds the settings dialog and keeps its controls in step with the saved settings. Build lays
 * out the rows and link buttons, Start attaches the clicks, and OnEnable redraws the controls from
 * SaveGameData. A press writes the saved value first and then redraws its control, so the save is
 * the one source of the state shown. The link buttons take their targets from OutboundLinks and
 * pass them to OsLinks, and do nothing beyond a log entry when the links cannot be read.
 */
#include "ui/dialogs/SettingDialog.h"

#include "platform/core/Device.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/Art.h"
#include "platform/services/OsLinks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/SaveGameData.h"
#include "services/SoundPlayer.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/OutboundLinks.h"

namespace vf {
namespace {

// Positions in the panel are measured from its centre, so its edges are at 450 to either side and
// 330 up and down.
constexpr Vector2 kPanelSize{900, 660};
constexpr float kRowWidth = 800;
constexpr float kRowHeight = 54;
// Seven rows from kFirstRowY down, kRowStep apart.
constexpr float kFirstRowY = 250;
// With rows 54 high, a step of 62 leaves 8 between them.
constexpr float kRowStep = 62;

// Row 0 is at 250, row 4 at 2 and row 6, the last, at 250 - 372 = -122, which stays above the rule
// drawn at -182.
constexpr float RowY(int row) { return kFirstRowY - kRowStep * static_cast<float>(row); }
constexpr Color kRowColor{0.05f, 0.07f, 0.13f, 0.45f};
// Also the base from which ShowJoystickSide works out the lit and dimmed tints, so the side
// buttons must be built with it.
constexpr Color kSideColor = Palette::Blue;
constexpr Color kLinkColor{0.22f, 0.27f, 0.42f, 1};

// The links of the data file, or nothing (logged) when it could not be read.
std::shared_ptr<const OutboundLinks> Links() {
    // Load caches a success, so repeated presses do not read the file again. After a failure each
    // press tries again and logs again, and callers must handle the null.
    Result<std::shared_ptr<const OutboundLinks>> links = OutboundLinks::Load();
    if (!links) {
        Log::Error("SettingDialog: no outbound links: " + links.Error());
        return nullptr;
    }
    return *links;
}

// A whole row is the toggle: an icon, the option's name and the switch face on the right.
Button* MakeToggleRow(const DialogFrame& frame, const std::string& name, const std::string& caption,
                      const std::string& icon, float y) {
    RectTransform* row = frame.Place(name, {0, y}, {kRowWidth, kRowHeight});
    Image* background = Widgets::AddImage(row, kRowColor, 22);
    auto* button = row->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(background);
    button->pressedScale = 0.97f;
    row->gameObject()->AddComponent<SoundPlayer>();
    DialogFrame::AddIcon(row, "Icon", icon, {0, 0.5f}, {48, 0}, {50, 50});
    RectTransform* label = Widgets::MakeRect(row, "Label", {0, 0.5f}, {96, 0}, {460, kRowHeight});
    Widgets::AddTitle(label, caption, 32)->alignment = TextAnchor::MiddleLeft;
    // FaceOf finds this child by the name "Face". With another name the switch would silently stop
    // changing. It starts as off only until ShowToggle draws the saved state.
    DialogFrame::AddIcon(row, "Face", "Dialogs/toggle_off", {1, 0.5f}, {-70, 0}, {104, 104});
    return button;
}

Button* MakeSideButton(const DialogFrame& frame, const std::string& name, const std::string& caption, float x,
                       float y) {
    Button* button = Widgets::MakeButton(frame.panel, name, caption, {0.5f, 0.5f}, {x, y}, {164, kRowHeight}, kSideColor);
    // With the pivot in the middle, x and y give the button's centre, so passing RowY puts it
    // level with its row.
    button->gameObject()->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    return button;
}

Button* MakeLinkButton(const DialogFrame& frame, const std::string& name, const std::string& caption,
                       const std::string& icon, float x, float y) {
    Button* button = Widgets::MakeButton(frame.panel, name, caption, {0.5f, 0.5f}, {x, y}, {194, 84}, kLinkColor);
    auto* rect = button->gameObject()->GetComponent<RectTransform>();
    rect->SetPivot({0.5f, 0.5f});
    DialogFrame::AddIcon(rect, "Icon", icon, {0, 0.5f}, {34, 0}, {46, 46});
    // Relies on MakeButton naming its caption child "Label".
    auto* label = rect->transform()->Find("Label")->gameObject();
    // The left inset of 58 keeps the caption clear of the icon placed at 34, and the right one
    // leaves 8 before the edge.
    label->GetComponent<RectTransform>()->SetOffsetMin({58, 0});
    label->GetComponent<RectTransform>()->SetOffsetMax({-8, 0});
    Text* text = label->GetComponent<Text>();
    text->fontSize = 21;
    text->outlineWidth = 2;
    return button;
}

} // namespace

SettingDialog* SettingDialog::Build(Transform* parent) {
    BuildScope scope;
    DialogFrame frame = DialogFrame::Make(parent, "SettingDialog", kPanelSize, "SETTINGS");
    auto* dialog = frame.root->gameObject()->AddComponent<SettingDialog>();
    // Both faces are fetched once here, and ShowToggle only switches between them.
    dialog->onSprite = Art::Drawing("Dialogs/toggle_on");
    dialog->offSprite = Art::Drawing("Dialogs/toggle_off");

    dialog->musicButton = MakeToggleRow(frame, "musicButton", "SOUND", "Dialogs/speaker", RowY(0));
    dialog->showHealthButton = MakeToggleRow(frame, "showHealthButton", "HEALTH BARS", "Dialogs/heart", RowY(1));
    dialog->characterOutlineButton =
        MakeToggleRow(frame, "characterOutlineButton", "FIGHTER OUTLINE", "Dialogs/outline", RowY(2));
    dialog->calmEffectsButton = MakeToggleRow(frame, "calmEffectsButton", "CALM SHAKE & FLASH", "Dialogs/shield", RowY(3));
    dialog->interstitialAdsButton =
        MakeToggleRow(frame, "interstitialAdsButton", "ADS BETWEEN MATCHES", "Dialogs/screen", RowY(4));

    RectTransform* stickRow = frame.Place("JoystickRow", {0, RowY(5)}, {kRowWidth, kRowHeight});
    // This row is not a button itself, so its background is kept from taking the pointer. Only
    // LEFT and RIGHT on it react.
    Widgets::AddImage(stickRow, kRowColor, 22)->raycastTarget = false;
    DialogFrame::AddIcon(stickRow, "Icon", "Dialogs/joystick", {0, 0.5f}, {48, 0}, {50, 50});
    RectTransform* stickLabel = Widgets::MakeRect(stickRow, "Label", {0, 0.5f}, {96, 0}, {300, kRowHeight});
    Widgets::AddTitle(stickLabel, "JOYSTICK", 32)->alignment = TextAnchor::MiddleLeft;
    // The centres at 140 and 314 are 174 apart and each button is 164 wide, which leaves a gap of
    // 10. The pair spans 58 to 396, just inside the row's right edge at 400.
    dialog->joystickControlLeftButton = MakeSideButton(frame, "joystickControlLeftButton", "LEFT", 140, RowY(5));
    dialog->joystickControlRightButton = MakeSideButton(frame, "joystickControlRightButton", "RIGHT", 314, RowY(5));

    RectTransform* hintRow = frame.Place("HintsRow", {0, RowY(6)}, {kRowWidth, kRowHeight});
    Widgets::AddImage(hintRow, kRowColor, 22)->raycastTarget = false;
    DialogFrame::AddIcon(hintRow, "Icon", "Dialogs/star", {0, 0.5f}, {48, 0}, {50, 50});
    RectTransform* hintLabel = Widgets::MakeRect(hintRow, "Label", {0, 0.5f}, {96, 0}, {300, kRowHeight});
    Widgets::AddTitle(hintLabel, "FIRST-MATCH HINTS", 32)->alignment = TextAnchor::MiddleLeft;
    // Centred at 227 and 338 wide, it spans 58 to 396, the same outer edges as the LEFT and RIGHT
    // pair above. A change to one should be matched in the other.
    dialog->showHintsAgainButton =
        Widgets::MakeButton(frame.panel, "showHintsAgainButton", "SHOW AGAIN", {0.5f, 0.5f}, {227, RowY(6)}, {338, kRowHeight - 4}, kSideColor);
    dialog->showHintsAgainButton->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});

    RectTransform* rule = frame.Place("Rule", {0, -182}, {kRowWidth, 3});
    Widgets::AddImage(rule, Palette::Muted.WithAlpha(0.25f), 1.5f)->raycastTarget = false;
    // The four links stand 202 apart and are 194 wide, so they leave gaps of 8 and reach from -400
    // to 400, exactly the width of the rows.
    dialog->rateUsButton = MakeLinkButton(frame, "rateUsButton", "RATE US", "Dialogs/star", -303, -250);
    dialog->followUsButton = MakeLinkButton(frame, "followUsButton", "FOLLOW", "Dialogs/share", -101, -250);
    dialog->feedbackButton = MakeLinkButton(frame, "feedbackButton", "FEEDBACK", "Dialogs/mail", 101, -250);
    dialog->privacyButton = MakeLinkButton(frame, "privacyButton", "PRIVACY", "Dialogs/shield", 303, -250);

    frame.AddCloseButton(dialog);
    frame.AddSlide();
    return dialog;
}

// Each handler except the rating one captures this dialog, which is why OnDestroy has to clear
// them. RateUs needs no instance, and RateDialog calls it directly too.
void SettingDialog::Start() {
    listeners_.Add(musicButton, [this] { OnMusicButtonClicked(); });
    listeners_.Add(showHealthButton, [this] { OnShowHealthButtonClicked(); });
    listeners_.Add(characterOutlineButton, [this] { OnCharacterOutlineButtonClicked(); });
    listeners_.Add(calmEffectsButton, [this] { OnCalmEffectsButtonClicked(); });
    listeners_.Add(interstitialAdsButton, [this] { OnInterstitialAdsButtonClicked(); });
    listeners_.Add(showHintsAgainButton, [this] { OnShowHintsAgainButtonClicked(); });
    listeners_.Add(joystickControlLeftButton, [this] { OnJoystickControlLeftButtonClicked(); });
    listeners_.Add(joystickControlRightButton, [this] { OnJoystickControlRightButtonClicked(); });
    listeners_.Add(rateUsButton, [] { RateUs(); });
    listeners_.Add(followUsButton, [this] { FollowUs(); });
    listeners_.Add(feedbackButton, [this] { Feedback(); });
    listeners_.Add(privacyButton, [this] { Privacy(); });
    const bool sound = SaveGameData::Sound().Value();
    Log::Info(std::string("Log: ") + (sound ? "true" : "false"));
    ShowToggle(musicButton, sound);
}

// The dialog object outlives its closing, and the saved values may change while it is hidden, so
// every control is read afresh each time it is enabled.
void SettingDialog::OnEnable() {
    ShowToggle(musicButton, SaveGameData::Sound().Value());
    ShowToggle(showHealthButton, SaveGameData::IsShowHealthBar().Value());
    ShowToggle(characterOutlineButton, SaveGameData::Outline().Value());
    ShowToggle(calmEffectsButton, SaveGameData::CalmEffects().Value());
    ShowToggle(interstitialAdsButton, SaveGameData::ShowInterstitials().Value());
    ShowHintsAgain();
    ShowJoystickSide(SaveGameData::IsJoyStickLeft().Value());
}

void SettingDialog::OnDestroy() {
    // Handlers that hold this pointer must be gone before the base class finishes the teardown.
    listeners_.Clear();
    DialogOf<SettingDialog>::OnDestroy();
}

// The new state is the opposite of the saved value, not of the picture, so a stale picture cannot
// turn the setting the wrong way. The other toggle handlers below work alike.
void SettingDialog::OnMusicButtonClicked() {
    // The music mutes or plays at once: it follows the saved value's change.
    const bool on = !SaveGameData::Sound().Value();
    SaveGameData::Sound().SetValue(on);
    ShowToggle(musicButton, on);
}

void SettingDialog::OnShowHealthButtonClicked() {
    const bool on = !SaveGameData::IsShowHealthBar().Value();
    SaveGameData::IsShowHealthBar().SetValue(on);
    ShowToggle(showHealthButton, on);
}

void SettingDialog::OnCharacterOutlineButtonClicked() {
    const bool on = !SaveGameData::Outline().Value();
    SaveGameData::Outline().SetValue(on);
    ShowToggle(characterOutlineButton, on);
}

void SettingDialog::OnCalmEffectsButtonClicked() {
    const bool on = !SaveGameData::CalmEffects().Value();
    SaveGameData::CalmEffects().SetValue(on);
    ShowToggle(calmEffectsButton, on);
}

void SettingDialog::OnInterstitialAdsButtonClicked() {
    const bool on = !SaveGameData::ShowInterstitials().Value();
    SaveGameData::ShowInterstitials().SetValue(on);
    ShowToggle(interstitialAdsButton, on);
}

// Setting the value to 0 marks every hint as not yet shown. The refresh then disables the button
// just pressed, since there is nothing left to bring back.
void SettingDialog::OnShowHintsAgainButtonClicked() {
    SaveGameData::HintsDone().SetValue(0);
    ShowHintsAgain();
}

void SettingDialog::ShowHintsAgain() const {
    // Nothing to bring back while every hint is still to be shown.
    if (showHintsAgainButton) showHintsAgainButton->SetInteractable(SaveGameData::HintsDone().Value() != 0);
}

// The two side buttons set a fixed value instead of flipping it, so pressing the side already
// chosen changes nothing.
void SettingDialog::OnJoystickControlLeftButtonClicked() {
    SaveGameData::IsJoyStickLeft().SetValue(true);
    ShowJoystickSide(true);
}

void SettingDialog::OnJoystickControlRightButtonClicked() {
    SaveGameData::IsJoyStickLeft().SetValue(false);
    ShowJoystickSide(false);
}

// The local shared pointer keeps the links alive for the whole call. The store page is the file's
// prefix with this application's identifier added to its end.
void SettingDialog::RateUs() {
    if (auto links = Links()) OsLinks::Open(links->StorePage(Device::ApplicationIdentifier()));
}

void SettingDialog::FollowUs() {
    auto links = Links();
    if (!links) return;
    // With the social app installed, the link is its page prefix plus the page identifier.
    // Otherwise the web address is used as it stands in the file, so the two entries must be kept
    // pointing at the same page.
    OsLinks::Open(OsLinks::IsAppInstalled(links->socialAppPackage) ? links->SocialAppPage() : links->socialWebAddress);
}

void SettingDialog::Feedback() {
    if (auto links = Links()) OsLinks::Open(links->FeedbackMail());
}

void SettingDialog::Privacy() {
    if (auto links = Links()) OsLinks::Open(links->privacyAddress);
}

// Gives null for a missing button, a missing "Face" child or a child without an Image, and
// ShowToggle then leaves the picture alone.
Image* SettingDialog::FaceOf(Button* toggle) {
    Transform* face = toggle ? toggle->transform()->Find("Face") : nullptr;
    return face ? face->gameObject()->GetComponent<Image>() : nullptr;
}

// The target graphic need not be an Image. The cast gives null for another kind, and the tint is
// then skipped.
Image* SettingDialog::TintOf(Button* sideButton) {
    return sideButton ? dynamic_cast<Image*>(sideButton->targetGraphic()) : nullptr;
}

// Can be const because it changes the picture of a child object, not a field of the dialog. It
// neither reads nor writes the saved setting, so callers pass the state in.
void SettingDialog::ShowToggle(Button* toggle, bool on) const {
    if (Image* face = FaceOf(toggle)) face->drawing = on ? onSprite : offSprite;
}

// The tint is worked out from kSideColor each time, not from the button's present colour, so
// repeated presses do not darken it step by step. Both buttons are set in one call so that exactly
// one side gets activeColor.
void SettingDialog::ShowJoystickSide(bool left) const {
    if (Image* image = TintOf(joystickControlLeftButton)) image->color = kSideColor * (left ? activeColor : disableColor);
    if (Image* image = TintOf(joystickControlRightButton))
        image->color = kSideColor * (left ? disableColor : activeColor);
}

} // namespace vf
