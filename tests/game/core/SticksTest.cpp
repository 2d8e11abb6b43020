/*
 * Feeds fingers, keys and device changes to the two on-screen sticks and checks which stick
 * answers, how it steers, where it stands and how visible it is. Input is queued first, a Step
 * runs the frame that reads it, and only then are the stick's vector, touch flag or alpha
 * examined. Tests with a scene step once before their first input so that the sticks are set up.
 * The stick selection, camera size and cover rules are plain static functions, checked from tables
 * without a scene.
 */
#include "RigFixture.h"

#include <functional>

#include "core/camera/cameraDualJoystick.h"
#include "core/control/FighterStick.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "core/sticks/StickFade.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/SaveGameData.h"
#include "ui/Widgets.h"

namespace vf::test {
namespace {

// Player one uses the left stick in two-player fights whatever the setting says; alone, the
// setting decides. Player two is on the right in each row listed, whatever the other two flags
// are.
TEST(FighterStickTest, SelectionTable) {
    struct Case {
        bool playerTwo, onePlayer, joystickLeft, left;
    };
    for (Case c : {Case{true, true, true, false}, Case{true, false, true, false}, Case{true, true, false, false},
                   Case{false, true, true, true}, Case{false, true, false, false}, Case{false, false, false, true},
                   Case{false, false, true, true}})
        EXPECT_EQ(FighterStick::UsesLeftStick(c.playerTwo, c.onePlayer, c.joystickLeft), c.left)
            << c.playerTwo << c.onePlayer << c.joystickLeft;
}

// At distance 16.9 both variants give the base size. Ten units further the first adds 2 and the
// second 2.5, which fits 0.2 and 0.25 per unit: 11.69 + 10 * 0.2 = 13.69 and 11.69 + 10 * 0.25 =
// 14.19.
TEST(CameraTest, ViewSizeIsTheBaseAtTheStartDistance) {
    EXPECT_FLOAT_EQ(cameraDualJoystick::ViewSize(16.9f, false), 11.69f);
    EXPECT_FLOAT_EQ(cameraDualJoystick::ViewSize(16.9f, true), 11.69f);
    EXPECT_FLOAT_EQ(cameraDualJoystick::ViewSize(26.9f, false), 13.69f);
    EXPECT_FLOAT_EQ(cameraDualJoystick::ViewSize(26.9f, true), 14.19f);
}

class SticksTest : public RigTest {
protected:
    // In the screen coordinates that touches are fed in. Sticks move to the finger, so a centre
    // read earlier may be out of date.
    Vector2 Centre(JoystickBase* stick) { return stick->GetComponent<RectTransform>()->ScreenCenter(); }
};

TEST_F(SticksTest, FingerInputIsClampedAndTheKnobTravelsAtMostASixteenth) {
    Step(); // sticks configure themselves when they start
    LeftJoystick* stick = sticks->leftJoystick;
    Vector2 c = Centre(stick);
    InputFeed::TouchDown(1, c);
    Step();
    EXPECT_TRUE(stick->IsTouching);
    EXPECT_NEAR(stick->inputVector.Magnitude(), 0, 1e-3) << "a finger at the centre gives nothing";

    // Far enough out to reach the cap, so the length checked below is the limit and not the raw
    // drag.
    InputFeed::TouchMove(1, c + Vector2{300, 0});
    Step();
    EXPECT_NEAR(stick->inputVector.Magnitude(), 0.25f, 1e-4) << "never longer than a quarter";
    RectTransform* knob = stick->joystickKnobImage->GetComponent<RectTransform>();
    float width = stick->GetComponent<RectTransform>()->rect().width;
    // A sixteenth of the width is the capped 0.25 times a quarter of the width: a stick 160 wide
    // moves its knob by 10.
    EXPECT_NEAR(knob->anchoredPosition().x, width / 16, 1e-3);
    // The x of corner 3 is taken as the stick's right edge, which must not cross the middle of the
    // screen.
    EXPECT_LE(stick->GetComponent<RectTransform>()->GetWorldCorners()[3].x, Screen::width / 2 + 1e-3)
        << "pulled past the rim, the stick follows but stays on its half";

    InputFeed::TouchUp(1, c + Vector2{300, 0});
    Step();
    Step();
    EXPECT_FALSE(stick->IsTouching);
    EXPECT_EQ(stick->inputVector.Magnitude(), 0);
    EXPECT_NEAR(knob->anchoredPosition().Magnitude(), 0, 1e-4);
}

TEST_F(SticksTest, AFingerAnywhereOnAHalfBringsItsStick) {
    Step();
    Vector2 touch{900, 500};
    InputFeed::TouchDown(3, touch);
    Step();
    EXPECT_TRUE(sticks->rightJoystick->IsTouching);
    EXPECT_FALSE(sticks->leftJoystick->IsTouching);
    // The stick itself comes to the finger, to within a pixel, instead of waiting to be hit where
    // it stood.
    EXPECT_NEAR(Vector2::Distance(Centre(sticks->rightJoystick), touch), 0, 1.0f);
}

TEST_F(SticksTest, APressAndADragInOneFrameSteerFromWhereTheFingerWentDown) {
    Step();
    // A fast finger: it lands and moves before the frame reads it, so the frame sees one touch that
    // began somewhere else than it is now. The stick must steer toward the move, on either half.
    struct Case {
        const char* why;
        Vector2 down, moved;
        bool left;
    } cases[] = {
        {"left half, dragged right", {300, 300}, {420, 300}, true},
        {"right half, dragged up", {900, 300}, {900, 420}, false},
    };
    // Each case takes a new finger id, so a landing cannot be mistaken for the finger released
    // before it.
    int finger = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        JoystickBase* stick = c.left ? static_cast<JoystickBase*>(sticks->leftJoystick)
                                     : static_cast<JoystickBase*>(sticks->rightJoystick);
        // Both events are queued before the single Step, which is what makes the frame see them as
        // one touch.
        InputFeed::TouchDown(++finger, c.down);
        InputFeed::TouchMove(finger, c.moved);
        Step();
        const Vector2 toward = (c.moved - c.down).Normalized();
        // The part of the input that points along the drag. As the input is never longer than
        // 0.25, reaching 0.25 here proves both full strength and the right direction, for the
        // sideways and the upward case alike.
        auto along = [&] { return stick->inputVector.x * toward.x + stick->inputVector.y * toward.y; };
        EXPECT_NEAR(along(), 0.25f, 1e-3f) << "the drag counts from the frame it lands";
        // No new events arrive in these frames. A stick that centred itself under the resting
        // finger would drop to zero here.
        Step(3);
        EXPECT_NEAR(along(), 0.25f, 1e-3f) << "and holds while the finger stays";
        InputFeed::TouchUp(finger, c.moved);
        Step(2);
    }
}

TEST_F(SticksTest, AFingerOnAButtonAboveTheSticksLeavesTheSticksWhereTheyAre) {
    RectTransform* menu = Widgets::MakeCanvas("Menu", 60);
    Button* button = Widgets::MakeButton(menu, "Button", "", {0.5f, 1}, {0, -20}, {84, 84});
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    Step();
    const Vector2 before = Centre(sticks->leftJoystick);
    // The button is centred on the middle line, where a finger belongs to neither stick. Moving 20
    // to the left keeps the finger on the 84-wide button but puts it on the left stick's half, so
    // the stick would take it if the button did not.
    const Vector2 onButton = button->GetComponent<RectTransform>()->ScreenCenter() - Vector2{20, 0};
    InputFeed::TouchDown(4, onButton);
    Step();
    InputFeed::TouchUp(4, onButton);
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(sticks->leftJoystick->IsTouching);
    EXPECT_NEAR(Vector2::Distance(Centre(sticks->leftJoystick), before), 0, 1e-3f)
        << "the button's finger, not the stick's";
}

// The middle column is a dead line one pixel wide. On a screen 1280 wide, 639 goes to the left
// stick, 640 to neither and 641 to the right.
TEST_F(SticksTest, AFingerOnTheMiddleLineBelongsToNeitherHalf) {
    Step();
    const float half = std::floor(Screen::width / 2);
    struct Case {
        float x;
        bool left, right;
    } cases[] = {{half - 1, true, false}, {half, false, false}, {half + 1, false, true}};
    int finger = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        InputFeed::TouchDown(++finger, {c.x, 300});
        Step();
        EXPECT_EQ(sticks->leftJoystick->IsTouching, c.left);
        EXPECT_EQ(sticks->rightJoystick->IsTouching, c.right);
        InputFeed::TouchUp(finger, {c.x, 300});
        // Lets the release be read, so that the next finger finds both sticks free.
        Step(2);
    }
}

TEST_F(SticksTest, KeyboardSticksFeedTheSameInput) {
    Step();
    // A full push of 1 comes out as 0.25, the same limit a finger has, so code reading the stick
    // need not know the device.
    Hold(StickSide::Left, {0, 1});
    Step();
    EXPECT_TRUE(sticks->leftJoystick->IsTouching);
    EXPECT_NEAR(sticks->leftJoystick->inputVector.y, 0.25f, 1e-5);
    Hold(StickSide::Left, {});
    Step();
    EXPECT_FALSE(sticks->leftJoystick->IsTouching);
}

TEST_F(SticksTest, TheSticksShowForTouchAndTheMouseAndHideForKeysAndPads) {
    Step();
    // This group sits on the sticks' parent and hides both at once. Each stick also has a group of
    // its own, which fades it separately.
    auto* group = sticks->transform()->parent()->gameObject()->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 1) << "shown until a key is used";
    Vector2 left = Centre(sticks->leftJoystick);
    struct Case {
        const char* why;
        std::function<void()> use;
        float alpha;
    } cases[] = {
        {"a key hides them", [&] { InputFeed::SetKey(Key::Confirm, true, 1); }, 0},
        {"a finger brings them back in the frame it lands", [&] { InputFeed::TouchDown(1, left); }, 1},
        {"a gamepad hides them", [&] { InputFeed::NoteUse(InputKind::Gamepad); }, 0},
        {"the mouse moving brings them back", [&] { InputFeed::NoteUse(InputKind::Pointer); }, 1},
    };
    // The expected alpha alternates, so each row must really change what the one before it left.
    // Finger 1 stays down from the second row until after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.use();
        Step();
        EXPECT_EQ(group->alpha, c.alpha);
    }
    EXPECT_TRUE(sticks->leftJoystick->IsTouching) << "the finger that showed them steers as always";
    InputFeed::TouchUp(1, left);
    InputFeed::NoteUse(InputKind::Keyboard);
    Hold(StickSide::Left, {0, 1});
    Step(2);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_NEAR(sticks->leftJoystick->inputVector.y, 0.25f, 1e-5) << "hidden, the stick still takes the keys";
}

// A margin of 20 widens the square from 100..200 to 80..220 on both axes. The edge itself counts,
// so 220 is covered, while 220.5 and 79 are not.
TEST(StickFadeTest, AFighterCountsAsUnderTheStickWithinTheMargin) {
    const struct {
        const char* why;
        Vector2 point;
        bool covered;
    } cases[] = {
        {"inside the square", {150, 150}, true},
        {"outside it, within the margin", {215, 150}, true},
        {"on the margin's edge", {220, 90}, true},
        {"just beyond the margin", {220.5f, 150}, false},
        {"beyond it below", {150, 79}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A far-off fighter comes first in the list, so a covered row passes only if the search
        // goes on to the second one.
        EXPECT_EQ(StickFade::Covers({100, 100}, {200, 200}, {{-500, -500}, c.point}, 20), c.covered);
    }
    EXPECT_FALSE(StickFade::Covers({100, 100}, {200, 200}, {}, 20)) << "no fighters";
}

TEST_F(SticksTest, AStickShowsOnceAFingerHoldsItAndFadesWhileItCoversAFighter) {
    Character* fighter = AddFighter(false, 0);
    sticks->fighters = {fighter};
    GameObject* cameraObject = GameObject::Create("Camera");
    // Tagged before the first Step, so that a lookup of the main camera can find this one.
    cameraObject->SetTag(Camera::kMainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    Step();
    // Reads the stick's own group, not the parent's that hides both.
    auto alpha = [](JoystickBase* stick) { return stick->GetComponent<CanvasGroup>()->alpha; };
    LeftJoystick* left = sticks->leftJoystick;
    RightJoystick* right = sticks->rightJoystick;
    EXPECT_EQ(alpha(left), 0) << "nobody has used it yet";
    EXPECT_EQ(alpha(right), 0);

    Hold(StickSide::Left, {1, 0});
    Step(5);
    EXPECT_TRUE(left->IsTouching);
    EXPECT_EQ(alpha(left), 0) << "keys steer it, they do not show it";
    Hold(StickSide::Left, {});
    Step();

    // The fighter stands at the screen's middle; the finger lands low on the left.
    const Vector2 landing{200, 150};
    InputFeed::TouchDown(1, landing);
    Step();
    EXPECT_EQ(alpha(left), 1) << "shown in the frame the finger lands, clear of the fighter";
    EXPECT_EQ(alpha(right), 0) << "the other stick nobody uses stays hidden";

    // The view moves so that the fighter's chest is under the stick: it fades, over a few frames.
    const Vector3 under = camera->ScreenToWorldPoint(Centre(left));
    const Vector3 chest = fighter->Corps1->transform()->position();
    const Vector3 at = cameraObject->transform()->position();
    // Moving the camera moves the world point under the stick by the same amount, so the shift is
    // chest minus that point. With the chest at x = 0 and the point at x = -5, the camera goes 5
    // to the right. Its z is kept.
    cameraObject->transform()->SetPosition({at.x + chest.x - under.x, at.y + chest.y - under.y, at.z});
    Step();
    // One frame is not enough to reach the faded value, but the 20 that follow are.
    EXPECT_GT(alpha(left), StickFade::kFadedAlpha) << "it eases down";
    Step(20);
    EXPECT_FLOAT_EQ(alpha(left), StickFade::kFadedAlpha);
    EXPECT_TRUE(left->IsTouching) << "faded, it steers as always";

    // Let go, it stays in sight where it was, and comes back in full once the fighter is clear.
    InputFeed::TouchUp(1, landing);
    Step(2);
    // Faded, not hidden: the release alone neither restores the stick nor returns it to the 0 it
    // had before its first touch.
    EXPECT_FLOAT_EQ(alpha(left), StickFade::kFadedAlpha);
    // Back at the old view the fighter is in the middle again, clear of the stick.
    cameraObject->transform()->SetPosition(at);
    Step(20);
    // Compared exactly, so the easing has to arrive at 1 and not merely come near it.
    EXPECT_EQ(alpha(left), 1);
    EXPECT_EQ(alpha(right), 0);
}

TEST_F(SticksTest, StickSideSettingSwapsObjectsInOnePlayerFightsAndColoursInTwoPlayerOnes) {
    Step();
    session->GameMode = GameMode::Single;
    sticks->SetVisbleJoySticks(StickJoyMode::OnePlayer, true);
    EXPECT_TRUE(sticks->leftJoystick->gameObject()->activeSelf());
    EXPECT_FALSE(sticks->rightJoystick->gameObject()->activeSelf());
    // No Step and no second call follow: the sticks react to the saved setting as soon as it
    // changes.
    SaveGameData::IsJoyStickLeft().SetValue(false);
    EXPECT_FALSE(sticks->leftJoystick->gameObject()->activeSelf());
    EXPECT_TRUE(sticks->rightJoystick->gameObject()->activeSelf());

    session->GameMode = GameMode::Versus;
    sticks->SetVisbleJoySticks(StickJoyMode::TwoPlayer, false);
    // With two players both sticks are needed, so the same setting leaves the objects active and
    // exchanges their skins instead.
    SaveGameData::IsJoyStickLeft().SetValue(true);
    EXPECT_TRUE(sticks->leftJoystick->gameObject()->activeSelf());
    EXPECT_TRUE(sticks->rightJoystick->gameObject()->activeSelf());
    Image* leftKnob = sticks->leftJoystick->joystickKnobImage;
    EXPECT_EQ(leftKnob->color, sticks->leftSkin.smallColor);
    SaveGameData::IsJoyStickLeft().SetValue(false);
    // The same left knob as before, now in the right skin's colour.
    EXPECT_EQ(leftKnob->color, sticks->rightSkin.smallColor);
}

} // namespace
} // namespace vf::test
