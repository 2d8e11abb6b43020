// The settings dialog as the player uses it: its toggles and joystick side save at once and show
// what is saved, and its links go out through the link opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/DialogsFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/MBool.h"
#include "progression/PrefKey.h"
#include "progression/SaveGameData.h"
#include "services/SceneMusic.h"
#include "ui/Widgets.h"
#include "ui/dialogs/SettingDialog.h"

namespace vf {
namespace {

// Drives the settings dialog through taps on its controls and checks three places after them: the
// setting in SaveGameData, the number stored in PlayerPrefs and what the dialog shows. The dialog
// is looked up through its Instance() on use, so the fixture holds no pointer of its own. Tests
// that need earlier choices write them to SaveGameData before Open, because opening is the point
// at which the dialog takes over the saved values.
class SettingDialogTest : public DialogsTest {
protected:
    SettingDialog* dialog() const { return SettingDialog::Instance(); }
    // Faces are compared by the address of their drawing, so two sprites that look alike still
    // count as different. The toggle is passed on without a null check, so it must exist.
    const VectorDrawing* FaceShown(Button* toggle) const { return SettingDialog::FaceOf(toggle)->drawing.get(); }
};

TEST_F(SettingDialogTest, EachToggleInvertsItsSavedValueAndTwoPressesRestoreValueAndFace) {
    ASSERT_NE(dialog(), nullptr);
    Open(dialog());
    ASSERT_NE(dialog()->onSprite, nullptr);
    // With one sprite for both states, the face checks below would pass whatever the toggle did.
    ASSERT_NE(dialog()->offSprite, dialog()->onSprite);
    struct Row {
        const char* button;
        // A reference to the live setting, not a copy of its value, so Value() read after a tap
        // gives the new state.
        MBool& value;
        const char* key;
        bool fresh; // a fresh install's value
    };
    // Calm effects is the odd row: it starts off, so the first tap has to turn it on and store 1,
    // while the other three go to 0. A toggle that merely wrote a fixed value would fail here or
    // on the second tap.
    for (const Row& row : {Row{"Panel/musicButton", SaveGameData::Sound(), PrefKey::SOUND, true},
                           Row{"Panel/showHealthButton", SaveGameData::IsShowHealthBar(), PrefKey::SHOW_HELATH_BAR, true},
                           Row{"Panel/characterOutlineButton", SaveGameData::Outline(), PrefKey::OUTLINE, true},
                           Row{"Panel/calmEffectsButton", SaveGameData::CalmEffects(), PrefKey::CALM_EFFECTS, false}}) {
        SCOPED_TRACE(row.button);
        Button* toggle = dialog()->transform()->Find(row.button)->gameObject()->GetComponent<Button>();
        auto face = [&](bool on) { return on ? dialog()->onSprite.get() : dialog()->offSprite.get(); };
        // Relies on starting with no saved choice for these keys; a value left over from another
        // test would break this check first.
        EXPECT_EQ(row.value.Value(), row.fresh);
        EXPECT_EQ(FaceShown(toggle), face(row.fresh)) << "a fresh install: every option on but calm effects";
        Tap(dialog(), row.button);
        EXPECT_EQ(row.value.Value(), !row.fresh);
        // The default of -1 is neither 0 nor 1, so a key that was never written fails the check
        // instead of passing as "off". For musicButton: fresh is true, the tap makes it false and
        // 0 is stored; the second tap stores 1.
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -1), row.fresh ? 0 : 1) << "saved at once";
        EXPECT_EQ(FaceShown(toggle), face(!row.fresh));
        Tap(dialog(), row.button);
        EXPECT_EQ(row.value.Value(), row.fresh);
        EXPECT_EQ(PlayerPrefs::GetInt(row.key, -1), row.fresh ? 1 : 0);
        EXPECT_EQ(FaceShown(toggle), face(row.fresh));
    }
    EXPECT_TRUE(Shown(dialog())) << "toggling does not close the dialog";
}

TEST_F(SettingDialogTest, SwitchingSoundOffMutesTheMusicAtOnceAndOnUnmutesIt) {
    ASSERT_NE(SceneMusic::Instance, nullptr);
    AudioSource* music = SceneMusic::Instance->source;
    ASSERT_NE(music, nullptr);
    Open(dialog());
    // Checked before the first tap, so that the muting below is known to come from the button.
    EXPECT_FALSE(music->mute());
    Tap(dialog(), "Panel/musicButton");
    EXPECT_TRUE(music->mute());
    Tap(dialog(), "Panel/musicButton");
    EXPECT_FALSE(music->mute());
}

TEST_F(SettingDialogTest, OpeningShowsTheSavedValuesAndTheJoystickSideIsTintedByTheChoice) {
    // Saved in an earlier run: outline and health bars off, the stick on the right.
    SaveGameData::Outline().SetValue(false);
    // Music is left at its fresh value, so the opening has to show a mix: one face on and two off.
    SaveGameData::IsShowHealthBar().SetValue(false);
    SaveGameData::IsJoyStickLeft().SetValue(false);
    Open(dialog());
    EXPECT_EQ(FaceShown(dialog()->musicButton), dialog()->onSprite.get());
    EXPECT_EQ(FaceShown(dialog()->showHealthButton), dialog()->offSprite.get());
    EXPECT_EQ(FaceShown(dialog()->characterOutlineButton), dialog()->offSprite.get());
    Image* left = SettingDialog::TintOf(dialog()->joystickControlLeftButton);
    Image* right = SettingDialog::TintOf(dialog()->joystickControlRightButton);
    // The tint is a product of two colours, with the dialog's own activeColor or disableColor as
    // the second factor, so the test follows a change of those fields without an edit.
    EXPECT_EQ(left->color, Palette::Blue * dialog()->disableColor);
    EXPECT_EQ(right->color, Palette::Blue * dialog()->activeColor);

    Tap(dialog(), "Panel/joystickControlLeftButton");
    EXPECT_TRUE(SaveGameData::IsJoyStickLeft().Value());
    EXPECT_EQ(left->color, Palette::Blue * dialog()->activeColor);
    EXPECT_EQ(right->color, Palette::Blue * dialog()->disableColor);
    // The two sides act as a choice and not as a toggle: a second press on the chosen side must
    // not flip the setting.
    Tap(dialog(), "Panel/joystickControlLeftButton");
    EXPECT_TRUE(SaveGameData::IsJoyStickLeft().Value()) << "left again stays left";
    Tap(dialog(), "Panel/joystickControlRightButton");
    EXPECT_FALSE(SaveGameData::IsJoyStickLeft().Value());
    EXPECT_EQ(right->color, Palette::Blue * dialog()->activeColor);

    // Changed while closed (another screen): the next opening shows it.
    Manager().CloseDialog(dialog());
    // Twenty frames of 0.02 s let the closing slide end before the setting changes and the dialog
    // opens again.
    rt.RunFor(0.4, 0.02);
    SaveGameData::Outline().SetValue(true);
    Open(dialog());
    EXPECT_EQ(FaceShown(dialog()->characterOutlineButton), dialog()->onSprite.get());
}

TEST_F(SettingDialogTest, ShowHintsAgainForgetsTheHintsDoneAndIsInertWhileNoneIs) {
    // The value is a bit set: 0b0101 has bits 0 and 2 on. Forgetting the hints means going back to
    // 0, not clearing one bit.
    SaveGameData::HintsDone().SetValue(0b0101); // two hints acted on in an earlier match
    Open(dialog());
    Button* again = dialog()->showHintsAgainButton;
    ASSERT_NE(again, nullptr);
    // The button has to be usable before the tap; otherwise the inert state checked at the end
    // would prove nothing.
    EXPECT_TRUE(again->interactable());
    Tap(dialog(), "Panel/showHintsAgainButton");
    EXPECT_EQ(SaveGameData::HintsDone().Value(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKey::HINTS_DONE, -1), 0) << "saved at once";
    EXPECT_FALSE(again->interactable()) << "nothing more to bring back";
    EXPECT_TRUE(Shown(dialog()));
}

TEST_F(SettingDialogTest, TheFirstStartLogsTheSoundSetting) {
    SaveGameData::Sound().SetValue(false);
    // The capture has to exist before Open, since the lines it looks for are written during the
    // opening.
    LogCapture log;
    Open(dialog());
    EXPECT_TRUE(log.Contains("SettingDialogOpen"));
    EXPECT_TRUE(log.Contains("Log: false"));
    EXPECT_EQ(FaceShown(dialog()->musicButton), dialog()->offSprite.get());
}

TEST_F(SettingDialogTest, TheLinksGoToTheStorePageSocialPageMailAndPrivacyPolicy) {
    Open(dialog());
    struct Case {
        const char* button;
        // Apps reported as installed for this row. Follow-us appears twice because its target
        // depends on them: the web page with none, the app's own link when the social app is
        // there.
        std::vector<std::string> installed;
        const char* link;
    };
    for (const Case& c : {
             Case{"Panel/rateUsButton", {}, "https://vexfold.example/store/details?id=com.vexfold.game"},
             Case{"Panel/followUsButton", {}, "https://vexfold.example/community"},
             Case{"Panel/followUsButton", {"example.social.app"}, "social://page/vexfold"},
             Case{"Panel/feedbackButton", {}, "mailto:feedback@vexfold.example?subject=Feed%20back&body="},
             Case{"Panel/privacyButton", {}, "https://vexfold.example/privacy"},
         }) {
        SCOPED_TRACE(std::string(c.button) + (c.installed.empty() ? "" : " with the social app"));
        // Set up anew for each row, before the tap, so that a link or an installed app from the
        // row before cannot count for this one.
        OsLinks::Install(nullptr);
        OsLinks::SetInstalledApps(c.installed);
        Tap(dialog(), c.button);
        // The whole list is compared, so a second link opened by the same tap fails as well as a
        // wrong one.
        EXPECT_EQ(OsLinks::Recorded(), std::vector<std::string>{c.link});
        EXPECT_TRUE(Shown(dialog()));
    }
}

TEST_F(SettingDialogTest, TheCloseControlAndTheBackKeyCloseIt) {
    Open(dialog());
    Tap(dialog(), "Panel/closeButton");
    EXPECT_FALSE(Shown(dialog()));
    // Being hidden is not enough: a dialog left on the stack would still be the one that the
    // manager treats as open.
    EXPECT_TRUE(Manager().dialogStack.empty());
    Open(dialog());
    PressBack();
    rt.RunFor(0.4, 0.02);
    EXPECT_FALSE(Shown(dialog()));
}

} // namespace
} // namespace vf
