// The quit, rate, confirm, alert and ads-loading dialogs as the game builds them: their controls,
// what each answer does, and what the back key may do to them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ui/DialogsFixture.h"
#include "platform/app/Application.h"
#include "platform/graphics/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/SaveGameData.h"
#include "ui/dialogs/AdsLoadingDialog.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/AnimationDialogEffector.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/QuitDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/dialogs/SettingDialog.h"

namespace vf {
namespace {

using SmallDialogsTest = DialogsTest;

// Input scripts tap controls by these names; the log names the dialog's object.
TEST_F(SmallDialogsTest, EveryDialogIsMadeOnceWithItsNamedControls) {
    // One row for each dialog: the object it lives on, the controls expected directly under its
    // Panel, and whether it slides in and out.
    struct Case {
        Dialog* dialog;
        const char* name;
        std::vector<const char*> controls;
        bool animated;
    };
    // The ads-loading dialog is the exception: it has no controls to tap and no slide, so its row
    // has an empty list and false.
    for (const Case& c : {
             Case{SettingDialog::Instance(), "SettingDialog",
                  {"musicButton", "showHealthButton", "characterOutlineButton", "joystickControlLeftButton",
                   "joystickControlRightButton", "rateUsButton", "followUsButton", "feedbackButton", "privacyButton",
                   "closeButton"},
                  true},
             Case{QuitDialog::Instance(), "QuitDialog", {"noButton", "yesButton", "closeButton"}, true},
             Case{RateDialog::Instance(), "RateDialog", {"rateButton", "closeButton"}, true},
             Case{ConfirmDialog::Instance(), "ConfirmDialog", {"noButton", "yesButton", "closeButton"}, true},
             Case{AlertDialog::Instance(), "AlertDialog", {"messageText", "okButton", "closeButton"}, true},
             Case{AdsLoadingDialog::Instance(), "AdsLoadingDialog", {}, false},
         }) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.dialog, nullptr);
        EXPECT_EQ(c.dialog->name(), c.name);
        // Nothing has been opened in this test yet, so this is the state in which the dialogs were
        // built.
        EXPECT_FALSE(Shown(c.dialog)) << "made hidden";
        EXPECT_NE(c.dialog->GetComponent<Image>(), nullptr) << "the backdrop";
        for (const char* control : c.controls)
            EXPECT_NE(c.dialog->transform()->Find(std::string("Panel/") + control), nullptr) << control;
        auto* slide = c.dialog->GetComponent<AnimationDialogEffector>();
        // Checked both ways: a missing slide fails for the first five rows, and an unexpected one
        // fails for the ads-loading dialog.
        EXPECT_EQ(slide != nullptr, c.animated);
        if (slide) {
            Animation* ani = slide->Ani();
            // Tests in these files wait 0.4 s for an opening or closing to end. A clip of 0.3 s or
            // more would eat into that margin and make their checks run in the middle of a slide.
            for (const char* clip : {"Open0", "Close0"}) EXPECT_LT(ani->ClipLength(clip), 0.3f) << clip;
        }
    }
}

TEST_F(SmallDialogsTest, QuitNoClosesTheDialogAndYesAsksTheRunToQuit) {
    int quits = 0;
    // The callback refers to the local counter, so it has to be unsubscribed before the test
    // returns; a later quit request would otherwise write to a variable that is gone.
    const int listening = Application::QuitRequested().Subscribe([&] { ++quits; });
    QuitDialog* quit = QuitDialog::Instance();
    Open(quit);
    Tap(quit, "Panel/noButton");
    EXPECT_FALSE(Shown(quit));
    EXPECT_TRUE(Manager().dialogStack.empty());
    EXPECT_EQ(quits, 0);

    // The first answer closed the dialog, so it has to be opened again before yes can be tapped.
    Open(quit);
    Tap(quit, "Panel/yesButton");
    EXPECT_EQ(quits, 1);
    Application::QuitRequested().Unsubscribe(listening);
}

TEST_F(SmallDialogsTest, RateRemembersThePressOpensTheStorePageAndCloses) {
    RateDialog* rate = RateDialog::Instance();
    Open(rate);
    // The flag must be unset beforehand, or the check after the tap could not show that the press
    // set it.
    EXPECT_FALSE(SaveGameData::RateButtonClicked().Value());
    Tap(rate, "Panel/rateButton");
    EXPECT_TRUE(SaveGameData::RateButtonClicked().Value());
    EXPECT_EQ(OsLinks::Recorded(),
              std::vector<std::string>{"https://vexfold.example/store/details?id=com.vexfold.game"});
    EXPECT_FALSE(Shown(rate));
    EXPECT_TRUE(Manager().dialogStack.empty());
}

TEST_F(SmallDialogsTest, AConfirmAnswerGoesToTheCallerAndLeavesTheDialogOpen) {
    ConfirmDialog* confirm = ConfirmDialog::Instance();
    // The caller's state: changed only by a yes.
    int coins = 250;
    std::vector<bool> answers;
    // The dialog keeps this callback after Show returns and runs it on later taps. It refers to
    // the locals above, so all taps that may answer must happen while they are in scope.
    confirm->Show([&](bool yes) {
        answers.push_back(yes);
        if (yes) coins -= 100;
    });
    rt.RunFor(0.4, 0.02);
    ASSERT_TRUE(Shown(confirm));

    // No comes first to show that it neither spends anything nor closes the dialog: coins stay at
    // 250. The yes that follows in the same opening reaches the same callback and takes 100,
    // leaving 150.
    Tap(confirm, "Panel/noButton");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(coins, 250);
    EXPECT_TRUE(Shown(confirm)) << "open until the caller closes it";
    EXPECT_EQ(Manager().GetTopDialog(), confirm);

    Tap(confirm, "Panel/yesButton");
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(coins, 150);
    EXPECT_TRUE(Shown(confirm));

    Tap(confirm, "Panel/closeButton");
    // The count stays at the two answers given above. A caller therefore cannot wait for a
    // callback to learn that the dialog was dismissed.
    EXPECT_EQ(answers.size(), 2u) << "closing is no answer";
    EXPECT_FALSE(Shown(confirm));
}

TEST_F(SmallDialogsTest, ConfirmAndAlertShowOverTheDialogUnderThem) {
    SettingDialog* settings = SettingDialog::Instance();
    AlertDialog* alert = AlertDialog::Instance();
    Open(settings);
    alert->SetMessage("We're sorry, but there are no availabe videos to show right now.Please try again later!");
    alert->Show();
    rt.RunFor(0.4, 0.02);
    EXPECT_TRUE(Shown(settings)) << "still in view under the alert";
    EXPECT_EQ(alert->messageText->text,
              "We're sorry, but there are no availabe videos to show right now.Please try again later!");
    Tap(alert, "Panel/okButton");
    EXPECT_FALSE(Shown(alert));
    // Closing the alert uncovers the dialog below it on the stack without that one being opened
    // again.
    EXPECT_EQ(Manager().GetTopDialog(), settings);

    // The answer does not matter here, so the callback is empty; the check is that settings stays
    // in view.
    ConfirmDialog::Instance()->Show([](bool) {});
    rt.RunFor(0.4, 0.02);
    EXPECT_TRUE(Shown(settings));
}

TEST_F(SmallDialogsTest, TheAdsLoadingWaitIgnoresTheBackKeyAndKeepsTurning) {
    AdsLoadingDialog* loading = AdsLoadingDialog::Instance();
    loading->Show();
    // A single frame is enough because this dialog has no slide to wait for.
    rt.Tick(0.02);
    EXPECT_TRUE(Shown(loading)) << "shown at once";
    auto* firstDot = loading->transform()->Find("Panel/Spinner/Dot0")->gameObject()->GetComponent<Image>();
    const float before = firstDot->color.a;
    // Half a turn, because after a whole one the dot could be back at the alpha it started from
    // and the comparison would see no change.
    rt.RunFor(AdsLoadingDialog::kTurnSeconds / 2, 0.02);
    EXPECT_NE(firstDot->color.a, before) << "the bright dot has moved on";

    PressBack();
    EXPECT_TRUE(Shown(loading)) << "the wait ends by itself";
    EXPECT_EQ(Manager().GetTopDialog(), loading);
    // The back key is ignored, but code that holds the dialog can still close it through the
    // manager.
    Manager().CloseDialog(loading);
    EXPECT_FALSE(Shown(loading));
}

} // namespace
} // namespace vf
