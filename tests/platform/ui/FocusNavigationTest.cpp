// Keys and gamepads on small screens: where the focus starts and moves, Confirm, the ring against
// the pointer, dialogs taking and giving back the focus, each player's panel, and layers the keys
// leave alone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "UiTestSupport.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/NoKeyNavigation.h"
#include "platform/ui/PlayerFocusScope.h"
#include "platform/ui/ScrollRect.h"

namespace vf::test {
namespace {

// Puts buttons on a canvas, plays direction and Confirm keys through InputFeed, and checks which
// control the FocusNavigator reports, whether its ring shows and how often each button clicked.
// While the ring is hidden the first key only brings it up, so many tests begin with one Press
// that moves nothing before the key they are about. FocusTest holds the key helpers and the click
// counters; PlayerPanels builds on it with one owned panel per player and has the rings showing
// before its tests start.
constexpr Vector2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

class FocusTest : public UiTest {
protected:
    FocusNavigator& navigator() { return events().navigator(); }
    // Player 0 stands for the shared focus; having no focus becomes "none", so checks can compare
    // plain names.
    std::string Focused(int player = 0) {
        GameObject* focus = navigator().Focused(player);
        return focus ? focus->name() : "none";
    }
    // One of the player's direction keys for one frame, then let go.
    void Press(int player, Vector2 direction) {
        // Player 2's directions arrive on the right stick, any other player's on the left.
        StickSide side = player == 2 ? StickSide::Right : StickSide::Left;
        Frame([&] {
            InputFeed::SetStick(side, direction, true);
            InputFeed::NoteUse(InputKind::Keyboard);
        });
        // The release gets a frame of its own, so the next Press counts as a new push and not as a
        // held direction that waits for its repeat.
        Frame([&] { InputFeed::SetStick(side, {}, false); });
    }
    void ConfirmDown(int player) {
        // The key stays down after this frame until ConfirmUp, so a test can look at or disturb
        // the press in between.
        Frame([&] { InputFeed::SetKey(Key::Confirm, true, player); });
    }
    void ConfirmUp(int player) {
        Frame([&] { InputFeed::SetKey(Key::Confirm, false, player); });
    }
    void Confirm(int player) {
        ConfirmDown(player);
        ConfirmUp(player);
    }
    static Rect RectFor(const std::string& name) {
        auto corners = GameObject::Find(name)->GetComponent<RectTransform>()->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    Button* Make(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size = {200, 80}) {
        // Map entries do not move when others are added, so the counter's address stays valid for
        // the button; two buttons of one name would share a count.
        return MakeButton(name, parent, position, size, &clicks[name]);
    }
    // A full-screen backdrop, as every dialog has, with its buttons; shown when activated.
    RectTransform* MakeDialog(const std::string& name) {
        Image* backdrop = MakeImage(name, canvasRect(), {0, 0}, {1280, 720}, Color{0, 0, 0, 0.6f});
        backdrop->gameObject()->SetActive(false);
        return backdrop->GetComponent<RectTransform>();
    }

    std::map<std::string, int> clicks;
};

TEST_F(FocusTest, ADirectionMovesToTheNearestControlThatWayAndStopsAtTheEdges) {
    //   A B C
    //   D E F
    //   G G G   (one wide control)
    for (auto [name, x, y] : {std::tuple{"A", 100, 500}, {"B", 400, 500}, {"C", 700, 500}, {"D", 100, 300},
                              {"E", 400, 300}, {"F", 700, 300}})
        Make(name, canvasRect(), {static_cast<float>(x), static_cast<float>(y)});
    Make("G", canvasRect(), {100, 100}, {800, 100});
    Frame();
    EXPECT_EQ(Focused(), "G") << "the focus starts on the largest control";

    struct Case {
        const char* start;
        Vector2 direction;
        // An expected name equal to the start means an edge. From G, centre (500, 150), D, E and F
        // all lie above its span, and E at (500, 340) wins because D and F are 300 off to the
        // side.
        const char* expected;
    } cases[] = {
        {"A", kRight, "B"}, {"B", kDown, "E"}, {"E", kDown, "G"}, {"G", kUp, "E"}, {"F", kLeft, "E"},
        {"A", kDown, "D"},  {"C", kRight, "C"}, {"A", kUp, "A"},  {"G", kDown, "G"}, {"D", kLeft, "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " -> " + c.expected);
        // The pointer puts the focus somewhere; the first key only shows the ring there.
        Tap(GameObject::Find(c.start)->GetComponent<RectTransform>()->ScreenCenter());
        EXPECT_FALSE(navigator().ringShown());
        Press(1, c.direction);
        EXPECT_TRUE(navigator().ringShown());
        EXPECT_EQ(Focused(), c.start);
        Press(1, c.direction);
        EXPECT_EQ(Focused(), c.expected);
    }
}

TEST_F(FocusTest, TheFocusStartsOnTheMarkedControlThenTheLargestThenTheUpperLeft) {
    // Highest on the screen but only 100 by 60, so size is seen to count before position.
    Make("Small", canvasRect(), {100, 600}, {100, 60});
    Make("Left", canvasRect(), {100, 300});
    Make("Right", canvasRect(), {400, 300});
    Make("Low", canvasRect(), {100, 100});
    Frame();
    EXPECT_EQ(Focused(), "Left") << "equal sizes: the upper, then the left one";
    RectTransform* dialog = MakeDialog("Dialog");
    // Five times the area of Marked, so only the focusFirst flag can win against it.
    Make("Big", dialog, {100, 100}, {400, 200});
    Make("Marked", dialog, {600, 100})->focusFirst = true;
    dialog->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "Marked");
}

TEST_F(FocusTest, HoldingADirectionRepeatsAfterADelayAndStopsAtTheEnd) {
    for (int i = 0; i < 6; ++i) Make("B" + std::to_string(i), canvasRect(), {20.0f + 210.0f * static_cast<float>(i), 300});
    Frame();
    Press(1, kRight); // shows the ring on B0
    // The stick is never let go between calls, so the frames add up to one hold: 1, 20, 28, 35 and
    // 95 in total.
    auto hold = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            Frame([&] {
                InputFeed::SetStick(StickSide::Left, kRight, true);
                InputFeed::NoteUse(InputKind::Keyboard);
            });
    };
    // At 60 frames a second: a move at once, the first repeat 0.4 s (24 frames) later, then one
    // every 0.12 s (about 7 frames).
    hold(1);
    EXPECT_EQ(Focused(), "B1");
    hold(19);
    EXPECT_EQ(Focused(), "B1") << "no repeat before the delay";
    // The first repeat falls near frame 25 and the second near frame 32, so at 28 there has been
    // exactly one.
    hold(8);
    EXPECT_EQ(Focused(), "B2");
    hold(7);
    EXPECT_EQ(Focused(), "B3");
    // Time for about eight more repeats with only two controls left, so a wrap round to B0 would
    // show.
    hold(60);
    EXPECT_EQ(Focused(), "B5") << "held on, it stops at the last one";
}

TEST_F(FocusTest, ConfirmPressesTheFocusedControlAndClicksItOnRelease) {
    Button* a = Make("A", canvasRect(), {100, 300});
    Make("B", canvasRect(), {400, 300});
    Frame();
    Confirm(2);
    EXPECT_EQ(clicks["A"], 0) << "with the ring hidden the first key only shows it";
    EXPECT_TRUE(navigator().ringShown());
    EXPECT_EQ(a->state(), Selectable::State::Highlighted) << "a ringed control looks highlighted";

    ConfirmDown(2);
    EXPECT_EQ(a->state(), Selectable::State::Pressed) << "pressed while the key is down";
    EXPECT_EQ(clicks["A"], 0);
    ConfirmUp(2);
    EXPECT_EQ(clicks["A"], 1) << "Enter (player 2's key) presses the shared focus";
    Confirm(1);
    EXPECT_EQ(clicks["A"], 2) << "so does Space (player 1's)";

    // Press only touches the stick, so the key stays held while the focus moves, and its release
    // comes with B focused.
    ConfirmDown(1);
    Press(1, kRight);
    ConfirmUp(1);
    EXPECT_EQ(Focused(), "B");
    EXPECT_EQ(clicks["A"], 2) << "moving away cancels the press";
    EXPECT_EQ(clicks["B"], 0);
    EXPECT_EQ(a->state(), Selectable::State::Normal);
}

TEST_F(FocusTest, ThePointerHidesTheRingAndMovesTheFocusToWhatItPresses) {
    Make("A", canvasRect(), {100, 300});
    Make("B", canvasRect(), {400, 300});
    Frame();
    Press(1, kRight);
    Press(1, kRight);
    EXPECT_EQ(Focused(), "B");
    ASSERT_EQ(navigator().rings().size(), 1u);
    Frame([] { InputFeed::NoteUse(InputKind::Pointer); }); // the mouse moved
    EXPECT_FALSE(navigator().ringShown());
    EXPECT_TRUE(navigator().rings().empty());
    Tap({200, 340});
    EXPECT_EQ(Focused(), "A");
    EXPECT_EQ(clicks["A"], 1);
    Confirm(1);
    EXPECT_EQ(clicks["A"], 1) << "the first key after the pointer only shows the ring";
    Confirm(1);
    EXPECT_EQ(clicks["A"], 2);
}

TEST_F(FocusTest, ADialogTakesTheFocusAndGivesItBackWhenItCloses) {
    Make("A", canvasRect(), {100, 300});
    Make("B", canvasRect(), {400, 300});
    RectTransform* dialog = MakeDialog("Dialog");
    Make("Yes", dialog, {400, 300});
    Make("No", dialog, {700, 300});
    RectTransform* alert = MakeDialog("Alert");
    Make("Ok", alert, {500, 200});
    Frame();
    Press(1, kRight);
    Press(1, kRight);
    ASSERT_EQ(Focused(), "B");

    dialog->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "Yes");
    // A lies to the left of Yes at the same height, so kLeft would find it if the screen below
    // were still in play.
    for (Vector2 direction : {kLeft, kUp, kDown}) {
        Press(1, direction);
        EXPECT_EQ(Focused(), "Yes") << "the screen under the dialog is out of reach";
    }
    Press(1, kRight);
    EXPECT_EQ(Focused(), "No");

    alert->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "Ok") << "a dialog over a dialog";
    Confirm(1);
    EXPECT_EQ(clicks["Ok"], 1);
    alert->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "No") << "the dialog under it has its focus back";
    dialog->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "B") << "and so has the screen";

    // It closed with the focus on No, so Yes shows that the closed dialog's focus was not carried
    // over.
    dialog->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "Yes") << "a dialog opened again starts afresh";
}

TEST_F(FocusTest, AControlThatHidesHandsTheFocusToTheNearestOne) {
    Make("A", canvasRect(), {100, 300});
    Button* b = Make("B", canvasRect(), {400, 300});
    Make("Far", canvasRect(), {1000, 600}, {100, 60});
    Make("C", canvasRect(), {700, 300});
    Frame();
    Press(1, kRight);
    Press(1, kRight);
    ASSERT_EQ(Focused(), "B");
    b->SetInteractable(false);
    Frame();
    // A and C are centred 300 to either side of B, so either is right; Far is not.
    EXPECT_TRUE(Focused() == "A" || Focused() == "C") << Focused();
}

TEST_F(FocusTest, AControlScrolledOutOfAListIsReachedAndScrolledIntoView) {
    Image* view = MakeImage("View", canvasRect(), {100, 300}, {640, 100}, Color{0.2f, 0.2f, 0.2f, 1});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // Six steps of 210 plus a margin make 1270 against a view of 640, so B0 to B2 fit and B3, from
    // 640 to 840, needs the first scroll.
    RectTransform* content = MakeRect("Content", view->GetComponent<RectTransform>(), {0, 0}, {6 * 210 + 10, 100});
    scroll->SetContent(content);
    for (int i = 0; i < 6; ++i) Make("B" + std::to_string(i), content, {10.0f + 210.0f * static_cast<float>(i), 10});
    Frame();
    Press(1, kRight); // shows the ring on B0
    auto shown = [&](const std::string& name) {
        Rect r = RectFor(name);
        return r.x >= 100 - 0.5f && r.Right() <= 740 + 0.5f;
    };
    for (int i = 1; i < 6; ++i) {
        std::string name = "B" + std::to_string(i);
        SCOPED_TRACE(name);
        Press(1, kRight);
        EXPECT_EQ(Focused(), name);
        EXPECT_TRUE(shown(name)) << "scrolled into the view";
    }
    // B5 ends at 1260 in the content, so the content has to move about 620 left to bring its right
    // edge into the view.
    EXPECT_LT(content->anchoredPosition().x, -500);
    for (int i = 0; i < 5; ++i) Press(1, kLeft);
    EXPECT_EQ(Focused(), "B0");
    EXPECT_TRUE(shown("B0"));
}

// Two panels, one per player, each with four controls, and shared controls around them.
class PlayerPanels : public FocusTest {
protected:
    void SetUp() override {
        for (int player = 1; player <= 2; ++player) {
            std::string p = std::to_string(player);
            // Panel 1 spans x 40 to 540 and panel 2 x 740 to 1240; Play fills the gap between
            // them, lower than both.
            RectTransform* panel = MakeRect("Panel" + p, canvasRect(), {player == 1 ? 40.0f : 740.0f, 200}, {500, 400});
            scopes[player] = panel->gameObject()->AddComponent<PlayerFocusScope>();
            scopes[player]->player = player;
            Make("a" + p, panel, {20, 220});
            Make("b" + p, panel, {260, 220});
            Make("c" + p, panel, {20, 40});
            Make("d" + p, panel, {260, 40});
        }
        Make("Play", canvasRect(), {540, 40});
        Frame();
        // One key from player 1 brings up both players' rings and moves neither focus.
        Press(1, kRight); // shows the rings
    }
    PlayerFocusScope* scopes[3] = {};
};

TEST_F(PlayerPanels, EachPlayerHasAFocusOfTheirOwnThatNeverEntersTheOthersPanel) {
    EXPECT_EQ(Focused(1), "a1") << "each focus starts in its player's panel";
    EXPECT_EQ(Focused(2), "a2");
    EXPECT_EQ(navigator().rings().size(), 2u);
    EXPECT_EQ(Focused(0), "none") << "with both panels owned there is no shared focus";

    struct Case {
        int player;
        Vector2 direction;
        // Both focuses are checked after each key, and the rows form one run: each starts where
        // the one before left off, so their order matters.
        const char* focus1;
        // In the third row c2 lies level with d1 but belongs to the other player, so Play, lower
        // down, is taken.
        const char* focus2;
        const char* why;
    } cases[] = {
        {1, kRight, "b1", "a2", "player 1's key moves player 1's focus only"},
        {1, kDown, "d1", "a2", ""},
        {1, kRight, "Play", "a2", "past its panel's edge: the shared control, not the other panel's nearer one"},
        {2, kDown, "Play", "c2", "player 2's key moves player 2's focus only"},
        {2, kLeft, "Play", "Play", "both may be on a shared control"},
        {2, kLeft, "Play", "Play", "and player 2 does not get into panel 1 from there"},
        {1, kUp, "d1", "Play", "back into the own panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Press(c.player, c.direction);
        EXPECT_EQ(Focused(1), c.focus1);
        EXPECT_EQ(Focused(2), c.focus2);
    }
    Confirm(2);
    Confirm(1);
    EXPECT_EQ(clicks["Play"], 1) << "Enter presses player 2's focus";
    EXPECT_EQ(clicks["d1"], 1) << "Space presses player 1's";
}

TEST_F(PlayerPanels, WithoutAPanelAPlayersKeysMoveTheSharedFocus) {
    scopes[2]->SetEnabled(false);
    Frame();
    EXPECT_EQ(Focused(1), "a1");
    EXPECT_EQ(Focused(2), Focused(0)) << "player 2 has no focus of their own any more";
    EXPECT_EQ(Focused(0), "a2") << "the shared focus starts on the panel nobody owns now";
    // The first press leads from a2 to Play; the other two push on towards panel 1 and must get
    // nowhere.
    for (int i = 0; i < 3; ++i) Press(2, kLeft);
    EXPECT_EQ(Focused(0), "Play") << "and never enters panel 1";
    EXPECT_EQ(Focused(1), "a1");
}

TEST_F(FocusTest, KeysLeaveALayerMarkedForThePointerAloneButNavigateADialogOverIt) {
    // The marker sits on the canvas that also holds the Pause dialog, yet the dialog stays open to
    // keys.
    canvas_->gameObject()->AddComponent<NoKeyNavigation>();
    Make("Home", canvasRect(), {100, 600});
    RectTransform* pause = MakeDialog("Pause");
    Make("Resume", pause, {500, 300});
    Frame();
    Press(1, kDown);
    Confirm(1);
    // Twice, because a first Confirm might only show the ring; the second would then click Home.
    Confirm(1);
    EXPECT_FALSE(navigator().ringShown()) << "the keys steer the game here";
    EXPECT_EQ(clicks["Home"], 0);

    pause->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(navigator().ringShown()) << "keys in use: a dialog opened over the fight shows its ring at once";
    EXPECT_EQ(Focused(), "Resume");
    // A single Confirm clicks, since the ring is already up.
    Confirm(1);
    EXPECT_EQ(clicks["Resume"], 1);
}

} // namespace
} // namespace vf::test
