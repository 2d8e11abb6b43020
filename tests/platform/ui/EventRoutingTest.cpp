// Pointer routing: which object a touch reaches, the press/drag/release sequence, several fingers,
// clicks, programmatic taps and handlers that vanish mid-gesture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace vf::test {
namespace {

using ::testing::ElementsAre;
using EventRoutingTest = UiTest;

// Lays out a few overlapping objects, feeds them touches and checks what arrived, either in click
// counters or in log_, where the recorders write one line per event in the order of delivery.
// Counters run on through a test, so an expected count includes the earlier taps and steps cannot
// be reordered freely. Two components change a gesture from inside a handler: EagerRecorder
// switches off the drag threshold during the press, and Vanisher removes or disables itself during
// its second drag.
TEST_F(EventRoutingTest, TheTopmostTargetTakesTheTouch) {
    // Two canvases over the same spot; the one created second sorts below.
    int top = 0, bottom = 0, sibling = 0, child = 0;
    MakeButton("Top", canvasRect(), {100, 100}, {200, 200}, &top);
    Canvas* lower = RectTransform::Create("Lower")->gameObject()->AddComponent<Canvas>();
    lower->sortingOrder = -1;
    // Both buttons cover 100 to 300 on each axis, so only the canvas order decides which one gets
    // the tap.
    MakeButton("Bottom", lower->GetComponent<RectTransform>(), {100, 100}, {200, 200}, &bottom);
    Tap({150, 150});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);

    lower->sortingOrder = 1;
    Tap({150, 150});
    EXPECT_EQ(bottom, 1) << "a higher sortingOrder takes the touch first";
    lower->SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(top, 2) << "a disabled canvas is not hit";

    // In one canvas: later siblings over earlier ones, children over their parent.
    Button* later = MakeButton("Later", canvasRect(), {120, 120}, {40, 40}, &sibling);
    Tap({130, 130});
    EXPECT_EQ(sibling, 1);
    // Index 0 puts Later before Top among the siblings, and Top covers its whole area.
    later->transform()->SetSiblingIndex(0);
    Tap({130, 130});
    EXPECT_EQ(top, 3) << "moved behind the big button";
    Button* inner = MakeButton("Inner", GameObject::Find("Top")->GetComponent<RectTransform>(), {10, 10}, {30, 30},
                               &child);
    // Inner sits 10 in from Top's corner, so it covers 110 to 140 on the canvas and takes (120,
    // 120); Later also begins there but lies behind Top.
    Tap({120, 120});
    EXPECT_EQ(child, 1);

    // Targets that do not take touches let them through.
    inner->GetComponent<Graphic>()->raycastTarget = false;
    Tap({120, 120});
    EXPECT_EQ(top, 4);
    inner->GetComponent<Graphic>()->raycastTarget = true;
    // Each way of taking Inner out is undone before the next, so each tap tests one cause alone.
    inner->gameObject()->SetActive(false);
    Tap({120, 120});
    EXPECT_EQ(top, 5);
    inner->gameObject()->SetActive(true);
    inner->GetComponent<Graphic>()->SetEnabled(false);
    Tap({120, 120});
    EXPECT_EQ(top, 6);
    EXPECT_EQ(child, 1);
}

TEST_F(EventRoutingTest, CanvasGroupsLetTouchesThroughOrMakeControlsInert) {
    int under = 0, over = 0;
    MakeButton("Under", canvasRect(), {0, 0}, {300, 300}, &under);
    RectTransform* dialog = MakeRect("Dialog", canvasRect(), {0, 0}, {300, 300});
    // The group sits two levels above the button, so its flags have to reach through Content.
    CanvasGroup* group = dialog->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* content = MakeRect("Content", dialog, {0, 0}, {300, 300});
    MakeButton("Over", content, {0, 0}, {300, 300}, &over);

    Tap({50, 50});
    EXPECT_EQ(over, 1);
    group->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(over, 1) << "an inert control does not click";
    EXPECT_EQ(under, 0) << "but it still covers what is below";
    group->blocksRaycasts = false;
    Tap({50, 50});
    EXPECT_EQ(under, 1) << "touches pass through a group that does not block them";
    // Both flags are still false here; the click shows that they have no say once the group is
    // disabled.
    group->SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(over, 2) << "a disabled group has no effect";
}

TEST_F(EventRoutingTest, PressDragAndReleaseReachTheHandlerUpTheHierarchy) {
    RectTransform* panel = MakeRect("Panel", canvasRect(), {0, 0}, {400, 400});
    PointerRecorder* recorder = AddRecorder(panel->gameObject());
    RectTransform* frame = MakeRect("Frame", panel, {50, 50}, {200, 200});
    // Only Panel has a recorder, while Icon, covering 50 to 150 on the canvas, is what the finger
    // hits.
    Image* icon = MakeImage("Icon", frame, {0, 0}, {100, 100});

    Down({100, 100});
    Move({105, 100}); // under the drag threshold: no drag yet
    // The first drag is measured from the press, 120 - 100 = 20, so the 5 units moved under the
    // threshold are not lost.
    Move({120, 100});
    Move({130, 105});
    // Staying on the spot sends no drag; the log below has none between 10,5 and 1,-2.
    Move({130, 105});
    // A release at a new position first sends the remaining movement as a drag: 131 - 130 = 1 and
    // 103 - 105 = -2.
    Up({131, 103});
    EXPECT_THAT(log_, ElementsAre("Panel:down", "Panel:begin", "Panel:drag 20,0", "Panel:drag 10,5", "Panel:drag 1,-2",
                                  "Panel:up", "Panel:click", "Panel:end"));
    ASSERT_EQ(recorder->drags.size(), 3u);
    const PointerEventData& d = recorder->drags[1];
    EXPECT_EQ(d.pointerId, 1);
    EXPECT_EQ(d.position, Vector2(130, 105));
    EXPECT_EQ(d.pressPosition, Vector2(100, 100));
    // The raycast fields name the object that was hit, the press and drag fields the ancestor
    // whose handler took the event.
    EXPECT_EQ(d.pointerPress, panel->gameObject());
    EXPECT_EQ(d.pointerDrag, panel->gameObject());
    EXPECT_EQ(d.pointerCurrentRaycast, icon->gameObject());
    EXPECT_EQ(d.pointerPressRaycast, icon->gameObject());
    EXPECT_TRUE(d.dragging);

    // Up goes to the pressed object wherever the finger is; off it there is no click.
    log_.clear();
    Down({100, 100});
    Move({900, 600});
    Up({900, 600});
    EXPECT_THAT(log_, ElementsAre("Panel:down", "Panel:begin", "Panel:drag 800,500", "Panel:up", "Panel:end"));
}

// A stick follows the finger from the first pixel.
class EagerRecorder : public PointerRecorder {
public:
    void OnPointerDown(PointerEventData& data) override {
        // The event data is passed by reference, so clearing the flag during the press changes how
        // the moves after it are treated.
        data.useDragThreshold = false;
        PointerRecorder::OnPointerDown(data);
    }
};

TEST_F(EventRoutingTest, AHandlerCanDropTheDragThreshold) {
    auto* stick = MakeImage("Stick", canvasRect(), {0, 0}, {300, 300})->gameObject()->AddComponent<EagerRecorder>();
    stick->log = &log_;
    Down({100, 100});
    Move({102, 101});
    Up({102, 101});
    EXPECT_THAT(log_,
                ElementsAre("Stick:down", "Stick:begin", "Stick:drag 2,1", "Stick:up", "Stick:click", "Stick:end"));
    // The next press of the same finger has the threshold again.
    log_.clear();
    AddRecorder(MakeImage("Plain", canvasRect(), {400, 0}, {300, 300})->gameObject());
    Down({500, 100});
    // The same 2 by 1 move that started a drag on Stick; here it logs none and the gesture ends as
    // a plain click.
    Move({502, 101});
    Up({502, 101});
    EXPECT_THAT(log_, ElementsAre("Plain:down", "Plain:up", "Plain:click"));
}

TEST_F(EventRoutingTest, TwoFingersDriveTwoHandlersIndependently) {
    PointerRecorder* left = AddRecorder(MakeImage("Left", canvasRect(), {0, 0}, {640, 720})->gameObject());
    PointerRecorder* right = AddRecorder(MakeImage("Right", canvasRect(), {640, 0}, {640, 720})->gameObject());
    // Both touches go in within one frame, so the two pointers are handled side by side rather
    // than in turn.
    Frame([] {
        InputFeed::TouchDown(1, {200, 200});
        InputFeed::TouchDown(2, {1000, 200});
    });
    Frame([] {
        InputFeed::TouchMove(1, {220, 200});
        InputFeed::TouchMove(2, {1000, 240});
    });
    Frame([] {
        InputFeed::TouchMove(1, {230, 190});
        // Finger 2's last 20 units arrive with its release and still count as its second drag.
        InputFeed::TouchUp(2, {1000, 260});
    });
    Frame([] { InputFeed::TouchMove(1, {700, 190}); }); // crossing into the other half keeps its handler
    Up({700, 190});

    ASSERT_EQ(left->drags.size(), 3u);
    ASSERT_EQ(right->drags.size(), 2u);
    for (const auto& d : left->drags) EXPECT_EQ(d.pointerId, 1);
    for (const auto& d : right->drags) EXPECT_EQ(d.pointerId, 2);
    EXPECT_EQ(left->drags[1].delta, Vector2(10, -10));
    EXPECT_EQ(left->drags[2].delta, Vector2(470, 0));
    EXPECT_EQ(right->drags[0].delta, Vector2(0, 40));
    EXPECT_EQ(right->drags[1].delta, Vector2(0, 20));
    // Each finger's release reaches only its own handler (which takes clicks too, so it gets one).
    EXPECT_THAT(log_, ::testing::IsSupersetOf({"Right:up", "Right:click", "Right:end"}));
    EXPECT_THAT(log_, ::testing::Not(::testing::Contains("Left:click"))) << "finger 1 was released over Right";
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Left:end"), 1);
}

TEST_F(EventRoutingTest, ClickOnlyWhenReleasedOverThePressedButton) {
    int a = 0, b = 0;
    MakeButton("A", canvasRect(), {0, 0}, {100, 100}, &a);
    MakeButton("B", canvasRect(), {200, 0}, {100, 100}, &b);
    Down({50, 50});
    Move({250, 50});
    Up({250, 50});
    EXPECT_EQ(a + b, 0) << "pressed A, released over B";

    Down({50, 50});
    Move({500, 500});
    Move({60, 40});
    Up({60, 40});
    EXPECT_EQ(a, 1) << "left and came back";

    Down({50, 50});
    // No Move comes before this release, so the position of the release itself decides.
    Up({700, 700});
    EXPECT_EQ(a, 1) << "released over nothing";
}

TEST_F(EventRoutingTest, SimulatedTapsGoThroughTheRouting) {
    int clicks = 0, cover = 0;
    Button* button = MakeButton("Play", canvasRect(), {100, 100}, {100, 50}, &clicks);
    ASSERT_TRUE(events().SimulateTap(button->gameObject()));
    Frame();
    EXPECT_EQ(clicks, 0) << "pressed in the first frame";
    EXPECT_TRUE(button->isPointerDown());
    Frame();
    EXPECT_EQ(clicks, 1) << "released in the second";

    Button* blocker = MakeButton("Cover", canvasRect(), {0, 0}, {400, 400}, &cover);
    // The tap aims at Play's place, but Cover was made later and spans it, so routing gives Cover
    // the press and the release.
    events().SimulateTap(button->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1) << "a covered button does not react";
    EXPECT_EQ(cover, 1);

    // Cover goes first, otherwise it would stop the tap and hide what an inactive button does.
    blocker->gameObject()->SetActive(false);
    button->gameObject()->SetActive(false);
    events().SimulateTap(button->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1) << "a hidden button does not react";

    LogCapture capture;
    EXPECT_FALSE(events().SimulateTap(GameObject::Create("Plain")));
    EXPECT_TRUE(capture.Contains("cannot tap 'Plain'"));
}

// Takes itself out in the middle of a drag, in one of several ways.
class Vanisher : public Component, public IDragHandler, public IEndDragHandler, public IPointerUpHandler {
public:
    enum class How { Deactivate, Destroy, DestroyImmediate, DisableSelf };
    How how = How::Deactivate;
    int drags = 0, others = 0;
    void OnDrag(PointerEventData&) override {
        // Counting goes on past 2, so a drag delivered after the handler has gone would show up as
        // a higher number.
        if (++drags != 2) return;
        switch (how) {
        case How::Deactivate: gameObject()->SetActive(false); break;
        case How::Destroy: Runtime::Current().Destroy(gameObject()); break;
        // The component goes with its object inside its own callback, so nothing after the switch
        // may touch a member.
        case How::DestroyImmediate: Runtime::Current().DestroyImmediate(gameObject()); break;
        case How::DisableSelf: SetEnabled(false); break;
        }
    }
    void OnEndDrag(PointerEventData&) override { ++others; }
    void OnPointerUp(PointerEventData&) override { ++others; }
};

TEST_F(EventRoutingTest, AHandlerThatGoesAwayMidDragIsLeftAlone) {
    for (auto how : {Vanisher::How::Deactivate, Vanisher::How::Destroy, Vanisher::How::DestroyImmediate,
                     Vanisher::How::DisableSelf}) {
        SCOPED_TRACE(static_cast<int>(how));
        Image* image = MakeImage("Stick", canvasRect(), {0, 0}, {300, 300});
        auto* vanisher = image->gameObject()->AddComponent<Vanisher>();
        vanisher->how = how;
        // The raw pointer may dangle after the gesture; the handle gives null once the component
        // is destroyed, which skips the checks on it below.
        Ref<Vanisher> alive(vanisher);
        Ref<GameObject> object(image->gameObject());
        Down({100, 100});
        // Moves to x = 120, 140 and on to 200: the second one triggers the exit, leaving three
        // moves and the release that must not reach the handler.
        for (int i = 1; i <= 5; ++i) Move({100.0f + 20.0f * static_cast<float>(i), 100});
        Up({300, 100});
        if (Vanisher* v = alive.Get()) {
            EXPECT_EQ(v->drags, 2) << "no events after it went away";
            EXPECT_EQ(v->others, 0);
        }
        EXPECT_FALSE(events().IsPointerOverUI(1));
        // After Deactivate and DisableSelf the object still exists and would otherwise share its
        // place with the next round's Stick.
        runtime_.DestroyImmediate(object.Get());
    }
}

TEST_F(EventRoutingTest, PointerOverUiFollowsTheFinger) {
    MakeImage("Panel", canvasRect(), {0, 0}, {100, 100});
    Down({50, 50}, 3);
    EXPECT_TRUE(events().IsPointerOverUI(3));
    EXPECT_FALSE(events().IsPointerOverUI(4));
    Move({500, 500}, 3);
    EXPECT_FALSE(events().IsPointerOverUI(3));
    Move({10, 10}, 3);
    Up({10, 10}, 3);
    EXPECT_TRUE(events().IsPointerOverUI(3)) << "still known in the frame it lifted";
    Frame();
    EXPECT_FALSE(events().IsPointerOverUI(3));
    // No finger is down by now: the raycast asks about a position alone.
    EXPECT_EQ(events().RaycastAt({20, 20}), GameObject::Find("Panel"));
    EXPECT_EQ(events().RaycastAt({200, 20}), nullptr);
}

} // namespace
} // namespace vf::test
