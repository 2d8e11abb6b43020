// The small interface helpers: the arrows of a scrolling grid, a scene object pressed like a
// button, and the screen ripple's controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/ScreenEffect.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/ObjectButton.h"
#include "ui/RippleEffectController.h"
#include "ui/ScrollArrowUtil.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// A 200-high view over a grid of 600: cells 120 high, 10 apart.
class ScrollArrowTest : public GameTest {
protected:
    // The view is 200 high and the content 600, so the content can move by 400, the figure
    // ScrollTo divides by. The helper is wired by hand here and starts in the first frame a test
    // ticks.
    void SetUp() override {
        RectTransform* canvas = Widgets::MakeCanvas("Canvas", 0);
        RectTransform* view = Widgets::MakeRect(canvas, "View", {0.5f, 0.5f}, {0, 0}, {480, 200});
        Widgets::AddImage(view, Palette::Panel);
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // With inertia off and movement clamped, the content stays exactly where a test puts it,
        // so positions can be compared without waiting for any drift to end.
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        content = RectTransform::Create("Content", view);
        // Both anchors lie on the top edge, so the size delta's 600 is the height itself, and with
        // the pivot at the top the content's y equals the length hidden above the view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        scroll->SetContent(content);
        grid = content->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {110, 120};
        grid->spacing = {10, 10};
        // The arrows are bare objects because the tests read nothing but their active flag.
        up = GameObject::Create("ArrowUp");
        down = GameObject::Create("ArrowDown");
        arrows = GameObject::Create("Arrows")->AddComponent<ScrollArrowUtil>();
        arrows->scrollView = view;
        arrows->content = content;
        arrows->arrowUp = up;
        arrows->arrowDown = down;
        arrows->grid = grid;
    }
    // Scrolls the content to y and lets the view report it.
    void ScrollTo(float y) {
        // The normalized position is 1 at the top and 0 at the bottom, so y = 100 becomes 1 - 100
        // / 400 = 0.75.
        scroll->SetVerticalNormalizedPosition(1 - y / 400);
        rt.Tick(0.02);
    }

    RectTransform* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    ScrollRect* scroll = nullptr;
    GameObject* up = nullptr;
    GameObject* down = nullptr;
    ScrollArrowUtil* arrows = nullptr;
};

// An arrow shows when more than one cell height, 120, is hidden on its side. The up arrow
// therefore needs y above 120, and the down arrow needs 400 - y above 120, which means y below
// 280.
TEST_F(ScrollArrowTest, TheArrowsShowWhetherTheGridGoesOnAboveAndBelow) {
    LogCapture log;
    // The helper starts in the first frame and has its measurements after the second, so scrolling
    // before both have passed would change no arrow.
    rt.Tick(0.02);
    rt.Tick(0.02);
    EXPECT_TRUE(log.Contains("ScrollViewHeight: 200"));
    EXPECT_TRUE(log.Contains("ContentHeight: 600"));
    EXPECT_EQ(arrows->cellSize, 120) << "the grid's cell height";
    struct Case {
        float y;
        bool up, down;
        const char* why;
    };
    // The cases share one view and run in order, so each starts from the arrows the last one left.
    // Returning to 0 at the end shows that the up arrow also goes off again after having been on.
    for (const Case& c : {
             Case{100, false, true, "less than a cell scrolled; 300 still below"},
             Case{121, true, true, "more than a cell scrolled"},
             Case{279, true, true, "401 more than the view below: 121 hidden, over a cell"},
             Case{281, true, false, "less than a cell left below"},
             Case{0, false, true, "back at the top"},
         }) {
        SCOPED_TRACE(c.why);
        ScrollTo(c.y);
        // This checks the fixture's own conversion first: if the content were not at y, the arrow
        // results below would say nothing about the limits.
        ASSERT_FLOAT_EQ(content->anchoredPosition().y, c.y);
        EXPECT_EQ(up->activeSelf(), c.up);
        EXPECT_EQ(down->activeSelf(), c.down);
    }
}

TEST_F(ScrollArrowTest, ChangesAreIgnoredUntilMeasuredAndWhileTheContentIsUnderAUnit) {
    // The up arrow is switched off by hand so that a change handled too early would be visible: at
    // y = 200 more than a cell is hidden above, which would switch it on.
    up->SetActive(false);
    ScrollTo(200); // reported in the frame the helper starts, before it has measured anything
    EXPECT_FALSE(up->activeSelf());
    rt.Tick(0.02);
    ASSERT_EQ(arrows->contentHeight, 600);

    // The measured height is overwritten to reach the guard. At y = 300 the arrows would otherwise
    // change both ways, up going on and down going off with only 100 left below, so two unchanged
    // flags show that the report was dropped.
    arrows->contentHeight = 0.5f;
    ScrollTo(300);
    EXPECT_FALSE(up->activeSelf()) << "content shorter than a unit";
    EXPECT_TRUE(down->activeSelf()) << "left as it was";
    // With the real height back, the move from 300 to 250 is handled again, and 250 hidden above
    // is more than a cell.
    arrows->contentHeight = 600;
    ScrollTo(250);
    EXPECT_TRUE(up->activeSelf());
}

// The row is the index divided by four without remainder, and each row takes 120 + 10 = 130. Index
// 3 is still in row 0, index 4 gives 130, and index 9 is in row 2, giving 260. The grid has no
// children here, so the position comes from the index and the cell measures alone.
TEST_F(ScrollArrowTest, ScrollingToAnItemPutsTheGridAtItsRowOfFour) {
    rt.Tick(0.02);
    rt.Tick(0.02);
    for (auto [index, y] : {std::pair{0, 0.0f}, std::pair{3, 0.0f}, std::pair{4, 130.0f}, std::pair{9, 260.0f}}) {
        SCOPED_TRACE(index);
        arrows->ScrollToItemIndex(index);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, y);
    }
}

// A 2 x 2 box at the world's origin, seen by a camera 5 units high each side of it.
class ObjectButtonTest : public GameTest {
protected:
    void SetUp() override {
        InputFeed::Reset();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        GameObject* box = GameObject::Create("Box");
        // The box reaches from -1 to 1 on both axes, so the tests' point (0.5, -0.5) is inside it
        // and (1.5, 0) is half a unit outside.
        box->AddComponent<BoxCollider2D>()->SetSize({2, 2});
        button = box->AddComponent<ObjectButton>();
        button->onClick.Subscribe([this] { ++clicks; });
        EventSystem::Of(rt);
        rt.Tick(0.02);
    }
    void TearDown() override { InputFeed::Reset(); }
    // Plays one whole press with touch 1: down, a frame held, up, and a frame after. The held
    // frame matters, since a button that fired for every frame of contact would count more than
    // one click here.
    void Press(Vector2 screen) {
        // The input frame is opened before the touch is fed, so the tick that follows still sees
        // the touch as new.
        InputFeed::BeginFrame();
        InputFeed::TouchDown(1, screen);
        rt.Tick(0.02);
        InputFeed::BeginFrame();
        rt.Tick(0.02); // still held
        InputFeed::BeginFrame();
        InputFeed::TouchUp(1, screen);
        rt.Tick(0.02);
        InputFeed::BeginFrame();
        rt.Tick(0.02);
    }
    // Going through the camera keeps the tests in world units, whatever the screen's size.
    Vector2 OnScreen(Vector2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}); }

    Camera* camera = nullptr;
    ObjectButton* button = nullptr;
    int clicks = 0;
};

TEST_F(ObjectButtonTest, APressOnTheColliderClicksOnceAndOneBesideItOrOnTheInterfaceDoesNot) {
    Press(OnScreen({0.5f, -0.5f}));
    EXPECT_EQ(clicks, 1) << "once per press, not per frame held";
    Press(OnScreen({1.5f, 0}));
    EXPECT_EQ(clicks, 1) << "beside the box";

    // A button of the interface over the box takes the press.
    RectTransform* canvas = Widgets::MakeCanvas("Canvas", 0);
    // The cover's position is the pressed point less half its 100 x 100 size, so the point falls
    // under it.
    const Vector2 centre = OnScreen({0, 0});
    RectTransform* cover = Widgets::MakeRect(canvas, "Cover", {0, 0}, centre - Vector2{50, 50}, {100, 100});
    Widgets::AddImage(cover, Palette::Panel);
    // A frame passes so that the cover is in place before the touch arrives.
    rt.Tick(0.02);
    Press(centre);
    EXPECT_EQ(clicks, 1);
    // The same point clicks again once the cover is hidden, which shows that the cover, not the
    // position, had stopped the press.
    cover->gameObject()->SetActive(false);
    Press(centre);
    EXPECT_EQ(clicks, 2);

    // Only the collider is switched off; the button itself stays enabled and subscribed.
    button->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Press(centre);
    EXPECT_EQ(clicks, 2) << "no collider, nothing to press";
}

class RippleControllerTest : public GameTest {
protected:
    void SetUp() override { InputFeed::Reset(); }
    void TearDown() override { InputFeed::Reset(); }
    // Ticks first and opens the next input frame afterwards, so a touch fed between two calls is
    // new in the next tick and merely held in those after it.
    void Frame() {
        rt.Tick(0.02);
        InputFeed::BeginFrame();
    }
};

TEST_F(RippleControllerTest, HeldItIsAtFullStrengthWhereThePointerIsAndLetGoItDiesAway) {
    auto* ripple = GameObject::Create("Ripple")->AddComponent<RippleEffectController>();
    // The material is there as soon as the component is added, before any frame, so the reference
    // below can be taken at once.
    ASSERT_NE(ripple->RippleMaterial, nullptr) << "a ripple is made for it";
    ScreenEffect& material = *ripple->RippleMaterial;
    LogCapture log;
    Frame();
    EXPECT_EQ(material.GetFloat("_Amount"), 0);

    // The centre is the pointer as a share of a 1280 x 720 screen: 320 / 1280 = 0.25 and 540 / 720
    // = 0.75.
    InputFeed::TouchDown(1, {320, 540});
    Frame();
    EXPECT_EQ(material.GetFloat("_Amount"), ripple->MaxAmount);
    EXPECT_FLOAT_EQ(material.GetFloat("_CenterX"), 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_CenterY"), 0.75f);
    InputFeed::TouchMove(1, {640, 360});
    Frame();
    EXPECT_EQ(material.GetFloat("_Amount"), ripple->MaxAmount) << "still held";
    EXPECT_FLOAT_EQ(material.GetFloat("_CenterX"), 0.5f);
    EXPECT_EQ(log.Count("Ripple Mouse Clicked"), 1) << "once for the press";

    // The frame of the release already weakens the ripple, so three frames multiply the full
    // amount by the friction three times.
    InputFeed::TouchUp(1, {640, 360});
    Frame();
    Frame();
    Frame();
    const float friction = ripple->Friction;
    EXPECT_FLOAT_EQ(material.GetFloat("_Amount"), ripple->MaxAmount * friction * friction * friction);
    EXPECT_FLOAT_EQ(material.GetFloat("_CenterX"), 0.5f) << "the ripple stays where it was let go";
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_LT(material.GetFloat("_Amount"), 0.01f);

    InputFeed::TouchDown(2, {100, 100});
    Frame();
    EXPECT_EQ(log.Count("Ripple Mouse Clicked"), 2) << "a new press";
}

TEST_F(RippleControllerTest, TheRippleIsDrawnOverTheFrameOnlyWhileTheControllerIsEnabled) {
    // The last argument 0 keeps a driver already set in the environment; otherwise SDL's dummy
    // driver lets the test run without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::unique_ptr<GraphicsDevice> device = GraphicsDevice::CreateOffscreen();
    ASSERT_NE(device, nullptr);
    // The render system is handed a plain pointer while the test keeps ownership, so it must be
    // taken back before the device goes out of scope.
    RenderSystem::Of(rt).SetDevice(device.get());
    auto* ripple = GameObject::Create("Ripple")->AddComponent<RippleEffectController>();
    // The brightest pixel on the row through the middle of the screen (the frame is black besides).
    auto brightest = [&] {
        std::optional<CapturedFrame> frame = device->CaptureFrame();
        float most = 0;
        for (int x = 0; frame && x < frame->width; ++x) {
            const Color c = frame->At(x, frame->height / 2);
            // The three channels are added up, so the limits 0.5 and 0.01 apply to the sum and not
            // to a single channel.
            most = std::max(most, c.r + c.g + c.b);
        }
        return most;
    };
    // The press is at y = 360, half of 720, so the rings cross the row that is sampled. The touch
    // is never lifted, which means that only the enabled flag differs between the three readings.
    InputFeed::TouchDown(1, {640, 360});
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_GT(brightest(), 0.5f) << "rings of light round the press";

    ripple->SetEnabled(false);
    Frame();
    EXPECT_LT(brightest(), 0.01f) << "disabled, the frame is left as it is";
    ripple->SetEnabled(true);
    Frame();
    EXPECT_GT(brightest(), 0.5f);
    // The device is destroyed when the test body ends, before the fixture's runtime, so the
    // pointer is cleared here. The checks after SetDevice do not return early, so this line is
    // reached even when one fails.
    RenderSystem::Of(rt).SetDevice(nullptr);
}

} // namespace
} // namespace vf
