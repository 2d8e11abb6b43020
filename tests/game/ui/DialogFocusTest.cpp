// A house-style dialog on the real dialog stack, opened and closed the ordinary way, takes the keys'
// focus while it is up and gives it back to the screen when it closes: nothing in the dialog asks
// for it.
#include <gtest/gtest.h>

#include <string>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Animation.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Widgets.h"
#include "ui/dialogs/AnimationDialogEffector.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

// Puts a two-button dialog over a two-button screen, steps the focus with simulated stick input
// and asks the event system's navigator which object holds it. The focus goes from the screen to
// the dialog on opening, stays there through the closing slide and returns once the dialog's
// object is inactive. The dialog type is empty, so the behaviour seen comes from the shared
// dialog, stack and navigator code.
struct QuitLikeDialog : DialogOf<QuitLikeDialog> {};

class DialogFocus : public GameTest {
protected:
    void SetUp() override {
        InputFeed::Reset();
        RectTransform* screen = Widgets::MakeCanvas("Screen", 0);
        Widgets::MakeButton(screen, "playButton", "Play", {0.5f, 0.5f}, {-200, 0}, {300, 90});
        Widgets::MakeButton(screen, "shopButton", "Shop", {0.5f, 0.5f}, {200, 0}, {300, 90});
        RectTransform* dialogs = Widgets::MakeCanvas("Dialogs", 300);
        manager = dialogs->gameObject()->AddComponent<DialogManager>();
        BuildScope scope;
        RectTransform* root = Widgets::MakeFill(dialogs, "QuitDialog");
        Widgets::AddImage(root, Color{0, 0, 0, 0.6f}); // the backdrop
        RectTransform* panel = Widgets::MakeRect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {640, 360});
        Widgets::AddImage(panel, Palette::Panel, 28);
        Widgets::MakeButton(panel, "yesButton", "Yes", {0.5f, 0}, {-140, 40}, {220, 80});
        Widgets::MakeButton(panel, "noButton", "No", {0.5f, 0}, {140, 40}, {220, 80});
        AnimationDialogEffector::AddClips(root->gameObject()->AddComponent<Animation>(), panel, {0, 0});
        root->gameObject()->AddComponent<AnimationDialogEffector>();
        dialog = root->gameObject()->AddComponent<QuitLikeDialog>();
        // Starts closed, so that until the test opens it only the screen's buttons can take the
        // focus.
        root->gameObject()->SetActive(false);
    }
    void TearDown() override { InputFeed::Reset(); }

    // Runs frames of 0.02 s and feeds the stick again in each one. With the default zero vector
    // the stick counts as released and no keyboard use is noted.
    void Frames(int count, Vector2 stick = {}) {
        for (int i = 0; i < count; ++i) {
            InputFeed::BeginFrame();
            InputFeed::SetStick(StickSide::Left, stick, stick.SqrMagnitude() > 0);
            if (stick.SqrMagnitude() > 0) InputFeed::NoteUse(InputKind::Keyboard);
            rt.Tick(0.02);
        }
    }
    // One frame pushed and one neutral frame make a single step. Without the neutral frame, two
    // presses the same way would look like one held direction.
    void Press(Vector2 direction) {
        Frames(1, direction);
        Frames(1);
    }
    std::string Focused() {
        GameObject* focus = EventSystem::Of(rt).navigator().Focused();
        return focus ? focus->name() : "none";
    }

    DialogManager* manager = nullptr;
    Dialog* dialog = nullptr;
};

TEST_F(DialogFocus, AnOpenDialogHoldsTheFocusAndTheScreenGetsItsOwnBack) {
    Frames(1);
    Press({1, 0}); // shows the ring on Play
    Press({1, 0});
    ASSERT_EQ(Focused(), "shopButton");

    manager->OpenDialog(dialog);
    // Only 0.04 s after opening, so the slide is still running; the 20 frames further down (0.4 s)
    // give it time to end.
    Frames(2);
    EXPECT_EQ(Focused(), "yesButton") << "the dialog takes the focus while it slides in";
    Frames(20);
    Press({1, 0});
    EXPECT_EQ(Focused(), "noButton");
    // The dialog's buttons sit side by side at the same height with No on the right, so neither up
    // nor right has a target inside the dialog and the focus must stay put.
    Press({0, 1});
    Press({1, 0});
    EXPECT_EQ(Focused(), "noButton") << "nothing outside the dialog is reached";

    // Closes through the back key instead of calling the manager, with the key down for one frame
    // and up in the next.
    InputFeed::BeginFrame();
    InputFeed::SetKey(Key::Back, true);
    rt.Tick(0.02);
    InputFeed::BeginFrame();
    InputFeed::SetKey(Key::Back, false);
    Frames(2);
    EXPECT_EQ(Focused(), "noButton") << "while it slides out it keeps the focus";
    Frames(30);
    // Checked first because the focus goes back only when the dialog is really closed; were it
    // still sliding, the next check would fail for a misleading reason.
    ASSERT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(Focused(), "shopButton") << "closed: the screen's focus is where it was";
}

} // namespace
} // namespace vf
