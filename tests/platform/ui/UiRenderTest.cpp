// The interface drawn offscreen and read back: order, opacity, fills, clipping, text, batching, and a
// sample menu card (saved as a PNG when VEXFOLD_UI_CARD names a file, to look at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "UiTestSupport.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/VectorDrawing.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderPass.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace vf::test {
namespace {

// One offscreen device serves the whole test program: the function-local static is made on the
// first call and kept until exit. A failed creation leaves it null and is not tried again, so each
// later test meets the same null.
GraphicsDevice* Device() {
    static std::unique_ptr<GraphicsDevice> device = GraphicsDevice::CreateOffscreen();
    return device.get();
}

class UiRenderTest : public UiTest {
protected:
    // A fatal assertion in SetUp makes gtest skip the test body, which is what lets Render
    // dereference Device() without a check of its own.
    void SetUp() override { ASSERT_NE(Device(), nullptr) << "the offscreen device cannot be created"; }

    // Draws the interface on the background and reads it back.
    CapturedFrame Render(Color background = Color::Black()) {
        // The capture has to sit between Draw and EndFrame, while the frame is still open. Nothing
        // here ticks the runtime, so a test that needs time to pass, for a fade or a press, must
        // call Frame() first. A failed capture is reported and gives an empty frame.
        GraphicsDevice& device = *Device();
        device.BeginFrame(background);
        events().renderPass().Draw(device);
        auto frame = device.CaptureFrame();
        device.EndFrame();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : CapturedFrame{};
    }
    // The pixel at a screen point (y up).
    static Color At(const CapturedFrame& frame, float x, float y) {
        // Screen points count y upwards and captured rows count downwards, so y is flipped against
        // a height of 720: y 110 reads row 610. Fractions are cut off by the casts.
        return frame.At(static_cast<int>(x), static_cast<int>(720 - y));
    }
    // Alpha is not compared. The tolerance of 0.02 is about 5 steps of an 8-bit channel, enough
    // for rounding and blending.
    static void ExpectColor(Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.02f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.02f) << where;
    }
    // Pixels in a screen rectangle brighter than the threshold on any channel.
    static int BrightPixels(const CapturedFrame& frame, Rect area, float threshold = 0.5f) {
        int count = 0;
        // The ranges are half open, so {100, 300, 200, 100} looks at 200 x 100 pixels. With y up,
        // Bottom() is the larger y and so the upper edge on screen.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.Bottom()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.Right()); ++x) {
                Color c = At(frame, static_cast<float>(x), static_cast<float>(y));
                // The brightest channel decides, so strongly coloured text counts as well as white
                // text.
                if (std::max({c.r, c.g, c.b}) > threshold) ++count;
            }
        return count;
    }
};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST_F(UiRenderTest, HierarchyOrderOpacityAndVisibility) {
    // The panel covers x 100..500 and y 100..400, and child positions are relative to its lower
    // left corner. Red therefore covers 120..220 and Green 170..270 on both axes, and the probe at
    // (200, 200) lies in both, where the later sibling must win.
    Image* panel = MakeImage("Panel", canvasRect(), {100, 100}, {400, 300}, kBlue);
    RectTransform* p = panel->GetComponent<RectTransform>();
    MakeImage("Red", p, {20, 20}, {100, 100}, kRed);
    MakeImage("Green", p, {70, 70}, {100, 100}, kGreen);
    Image* hidden = MakeImage("Hidden", p, {250, 20}, {100, 100}, kRed);
    // The two red squares that must not appear lie over the panel at x 350..450, so a wrongly
    // drawn one would turn the blue probes red. One is switched off through its object, the other
    // through the component alone.
    hidden->gameObject()->SetActive(false);
    Image* disabled = MakeImage("Disabled", p, {250, 150}, {100, 100}, kRed);
    disabled->SetEnabled(false);
    RectTransform* faded = MakeRect("Faded", canvasRect(), {700, 100}, {200, 200});
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = MakeRect("Inner", faded, {0, 0}, {200, 200});
    // White under two groups of 0.5 keeps 0.5 * 0.5 = 0.25 of its strength, which over black reads
    // as 0.25 on each channel. Applying only one group would give 0.5.
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("White", inner, {0, 0}, {200, 200});

    CapturedFrame frame = Render();
    ExpectColor(At(frame, 110, 110), kBlue, "parent");
    ExpectColor(At(frame, 140, 140), kRed, "child over parent");
    ExpectColor(At(frame, 200, 200), kGreen, "later sibling over earlier");
    ExpectColor(At(frame, 400, 170), kBlue, "inactive object not drawn");
    ExpectColor(At(frame, 400, 300), kBlue, "disabled graphic not drawn");
    ExpectColor(At(frame, 800, 200), {0.25f, 0.25f, 0.25f, 1}, "nested groups multiply");
    ExpectColor(At(frame, 50, 50), Color::Black(), "outside");
}

TEST_F(UiRenderTest, AFocusRingFramesTheFocusedControlOnlyWhileKeysAreInUse) {
    // This is a reference to the navigator's own style, so the changes take effect there, and gap
    // and width read below are the values the ring is drawn with.
    FocusRingStyle& style = events().navigator().style;
    style.breathe = 0;
    style.colors[0] = kGreen;
    MakeButton("Ok", canvasRect(), {500, 300}, {200, 80}, nullptr)->GetComponent<Image>()->color = kBlue;
    // The key use is noted between the start of input for the frame and the tick, so that same
    // tick already sees it. The test never selects the button itself.
    Frame([] { InputFeed::NoteUse(InputKind::Keyboard); });
    for (int i = 0; i < 10; ++i) Frame(); // the highlight fades in
    // The band's middle lies gap + half its width outside the control, on a dark edge.
    const float band = 500 - style.gap - style.width / 2;
    CapturedFrame keys = Render();
    ExpectColor(At(keys, band, 340), kGreen, "the ring, left of the control");
    // The control's top edge is at 300 + 80 = 380, and the middle of the upper band lies gap plus
    // half the width beyond it.
    ExpectColor(At(keys, 600, 380 + style.gap + style.width / 2), kGreen, "the ring, above it");
    // The band's inner edge is at 500 - gap, so one pixel further right is already between the
    // ring and the control.
    ExpectColor(At(keys, 500 - style.gap + 1, 340), Color::Black(), "its dark edge inside");
    ExpectColor(At(keys, 520, 340), kBlue * ColorBlock{}.highlighted, "the control itself, highlighted");

    // A single frame of pointer use has to remove the ring completely, unlike the ten frames
    // allowed for the highlight to appear.
    Frame([] { InputFeed::NoteUse(InputKind::Pointer); });
    CapturedFrame pointer = Render();
    ExpectColor(At(pointer, band, 340), Color::Black(), "no ring for the mouse");
}

TEST_F(UiRenderTest, FilledImagesShowTheirShare) {
    // Method and origin are left at their defaults, so this also pins those down as horizontal
    // from the left. 60% of 500 px is 300 px, which puts the cut at x 400, between the probes at
    // 395 and 405.
    Image* bar = MakeImage("Bar", canvasRect(), {100, 600}, {500, 40}, kGreen);
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.6f;
    bar->cornerRadius = 20;
    Image* reversed = MakeImage("Reversed", canvasRect(), {100, 500}, {500, 40}, kGreen);
    reversed->type = Image::Type::Filled;
    // A quarter of 500 px is 125 px, so filling from the right covers x 475..600 and the probe at
    // 450 stays empty.
    reversed->fillOrigin = Image::FillOrigin::Right;
    reversed->fillAmount = 0.25f;
    Image* timer = MakeImage("Timer", canvasRect(), {700, 300}, {200, 200}, kRed);
    // A radius of half the side turns the square into a disc around (800, 400). The probes lie 50
    // px from the centre on both axes, about 71 px out and so well inside the disc, one in each of
    // three quarters.
    timer->cornerRadius = 100;
    timer->type = Image::Type::Filled;
    timer->fillMethod = Image::FillMethod::Radial360;
    timer->fillOrigin = Image::FillOrigin::Top;
    timer->fillAmount = 0.25f;
    Image* column = MakeImage("Column", canvasRect(), {1000, 100}, {40, 400}, kBlue);
    column->type = Image::Type::Filled;
    column->fillMethod = Image::FillMethod::Vertical;
    // The column covers y 100..500, so half of it from the bottom ends at 300, midway between the
    // probes at 250 and 350.
    column->fillOrigin = Image::FillOrigin::Bottom;
    column->fillAmount = 0.5f;

    CapturedFrame frame = Render();
    ExpectColor(At(frame, 350, 620), kGreen, "bar at 50%");
    ExpectColor(At(frame, 395, 620), kGreen, "bar just under 60%");
    ExpectColor(At(frame, 405, 620), Color::Black(), "bar just over 60%");
    ExpectColor(At(frame, 450, 520), Color::Black(), "right-origin fill leaves the left");
    ExpectColor(At(frame, 550, 520), kGreen, "right-origin fill at the right");
    ExpectColor(At(frame, 850, 450), kRed, "first quarter clockwise from the top");
    ExpectColor(At(frame, 750, 450), Color::Black(), "top-left quarter empty");
    ExpectColor(At(frame, 850, 350), Color::Black(), "bottom-right quarter empty");
    ExpectColor(At(frame, 1020, 250), kBlue, "lower half of the column");
    ExpectColor(At(frame, 1020, 350), Color::Black(), "upper half empty");
}

TEST_F(UiRenderTest, DrawingsStretchOrKeepTheirAspect) {
    // The circle is filled white so that the colour of the image shows unchanged when it tints the
    // drawing.
    Result<VectorDrawing> dot = VectorDrawing::Parse(
        R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 0.5, "fill": "#ffffff"}]})", "dot.json");
    // The fatal form stops the test here, because the next line dereferences the result.
    ASSERT_TRUE(dot) << dot.Error();
    auto shared = std::make_shared<const VectorDrawing>(*dot);
    Image* stretched = MakeImage("Stretched", canvasRect(), {100, 100}, {400, 100}, kRed);
    // Without preserveAspect the unit circle is stretched to the 400 x 100 box: an ellipse around
    // (300, 150) with half axes of 200 and 50. The probes are 180 px and 40 px from the centre
    // along those axes.
    stretched->drawing = shared;
    Image* kept = MakeImage("Kept", canvasRect(), {100, 400}, {400, 100}, kGreen);
    kept->drawing = shared;
    // Keeping the aspect limits the circle to the box height of 100 px, so it covers about x
    // 250..350 around (300, 450). The probe at 345 is 45 px from the centre, inside the radius of
    // 50, and the one at 200 is far outside.
    kept->preserveAspect = true;
    CapturedFrame frame = Render();
    ExpectColor(At(frame, 120, 150), kRed, "an ellipse reaches the ends");
    ExpectColor(At(frame, 300, 190), kRed, "and nearly the top");
    ExpectColor(At(frame, 300, 450), kGreen, "a circle at the centre");
    ExpectColor(At(frame, 200, 450), Color::Black(), "that does not reach the ends");
    ExpectColor(At(frame, 345, 450), kGreen, "50 px to the right is still inside");
}

TEST_F(UiRenderTest, MasksClipTheirChildren) {
    RectTransform* view = MakeRect("View", canvasRect(), {100, 100}, {200, 200});
    view->gameObject()->AddComponent<RectMask>();
    // The image reaches from x 0 to 400 while the mask covers 100..300, so the black probes at 90
    // and 310 lie on the image and only the mask can hide it there.
    MakeImage("Wide", view, {-100, 50}, {400, 100}, kRed);
    MakeImage("Outside", canvasRect(), {350, 150}, {50, 50}, kGreen);
    CapturedFrame frame = Render();
    ExpectColor(At(frame, 150, 200), kRed, "inside the mask");
    ExpectColor(At(frame, 90, 200), Color::Black(), "left of the mask");
    ExpectColor(At(frame, 310, 200), Color::Black(), "right of the mask");
    ExpectColor(At(frame, 370, 170), kGreen, "drawing after the masked part is not clipped");
}

TEST_F(UiRenderTest, TextSitsAtItsAnchorAndBreaksTheBatchOnlyThere) {
    RectTransform* box = MakeRect("Box", canvasRect(), {100, 300}, {600, 100});
    Text* label = box->gameObject()->AddComponent<Text>();
    label->text = "Hello";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleLeft;
    MakeImage("Before", canvasRect(), {800, 100}, {50, 50}, kRed);
    // The box was created first, so it moves behind Before here. The drawing order becomes Before,
    // the text, After1, After2, with one image ahead of the text and two following it.
    box->transform()->SetSiblingIndex(1);
    MakeImage("After1", canvasRect(), {900, 100}, {50, 50}, kGreen);
    MakeImage("After2", canvasRect(), {1000, 100}, {50, 50}, kBlue);

    CapturedFrame frame = Render();
    // The box covers x 100..700. Left-aligned text must stay within the first 200 px, and nothing
    // may appear from 400 on.
    int left = BrightPixels(frame, {100, 300, 200, 100}), right = BrightPixels(frame, {400, 300, 300, 100});
    EXPECT_GT(left, 200) << "text on the left of its box";
    EXPECT_EQ(right, 0);
    EXPECT_EQ(events().renderPass().stats().textDraws, 1);
    // The text splits the shapes in two: Before needs one draw, and After1 and After2 share the
    // second. Three mesh draws would mean that neighbouring shapes were no longer joined.
    EXPECT_EQ(events().renderPass().stats().meshDraws, 2) << "shapes before the text, and all shapes after it";

    // There is no Frame() before the next Render, so the new alignment has to show without a tick.
    // Only the lower half of the box, y 300..350, is searched.
    label->alignment = TextAnchor::LowerRight;
    frame = Render();
    EXPECT_EQ(BrightPixels(frame, {100, 300, 200, 100}), 0);
    EXPECT_GT(BrightPixels(frame, {500, 300, 200, 50}), 200) << "moved to the lower right";
}

// The kind of panel the menus are built from, drawn for a look and checked for its main pixels.
TEST_F(UiRenderTest, SampleMenuCard) {
    const Color panelColor{0.12f, 0.14f, 0.2f, 1}, buttonColor{0.95f, 0.6f, 0.15f, 1};
    // The card's lower left corner is at (340, 60) on screen, so each probe below is a card
    // position plus that offset.
    Image* panel = MakeImage("Card", canvasRect(), {340, 60}, {600, 600}, panelColor);
    panel->cornerRadius = 24;
    panel->outlineWidth = 3;
    panel->outlineColor = {0.5f, 0.55f, 0.7f, 1};
    RectTransform* card = panel->GetComponent<RectTransform>();

    RectTransform* titleRect = MakeRect("Title", card, {0, 510}, {600, 80});
    Text* title = titleRect->gameObject()->AddComponent<Text>();
    title->text = "VEXFOLD";
    title->fontSize = 56;
    title->bold = true;
    title->alignment = TextAnchor::MiddleCenter;
    title->color = {1, 0.85f, 0.3f, 1};
    title->outlineWidth = 3;
    title->outlineColor = {0.3f, 0.05f, 0.05f, 1};
    title->shadowOffset = {3, -3};

    const char* labels[] = {"Play", "Arena", "Settings"};
    for (int i = 0; i < 3; ++i) {
        // The first button covers x 380..630 and y 480..536 on screen. Steps of 70 with a height
        // of 56 leave 14 px between buttons.
        Button* button = MakeButton(labels[i], card, {40, 420 - 70 * static_cast<float>(i)}, {250, 56}, nullptr);
        Image* face = button->GetComponent<Image>();
        face->color = buttonColor;
        face->cornerRadius = 14;
        RectTransform* textRect = RectTransform::Create("Label", button->GetComponent<RectTransform>());
        textRect->Stretch();
        Text* text = textRect->gameObject()->AddComponent<Text>();
        text->text = labels[i];
        text->fontSize = 28;
        text->bold = true;
        text->alignment = TextAnchor::MiddleCenter;
        text->color = {0.15f, 0.08f, 0.02f, 1};
    }

    MakeImage("BarBack", card, {40, 180}, {250, 28}, {0.05f, 0.05f, 0.08f, 1})->cornerRadius = 14;
    Image* bar = MakeImage("BarFill", card, {40, 180}, {250, 28}, {0.3f, 0.85f, 0.4f, 1});
    bar->cornerRadius = 14;
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.6f;

    Image* view = MakeImage("List", card, {320, 60}, {240, 420}, {0.07f, 0.08f, 0.12f, 1});
    view->cornerRadius = 8;
    // No RectMask is added to the list, so the cut at its edges that is checked below has to come
    // with the scroll view.
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = RectTransform::Create("Content", view->GetComponent<RectTransform>());
    // The content hangs from the top edge of the view and takes its full width: a size delta of 0
    // across adds nothing, and 800 is its height.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 800});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    column->padding = {8, 8, 8, 8};
    column->controlChildWidth = true;
    scroll->SetContent(content);
    for (int i = 0; i < 12; ++i) {
        // Rows start at the same place with a width of 100, and the layout group spreads them out
        // and widens them. Odd rows get the darker blue, which is the colour expected of rows 1
        // and 7.
        Image* row = MakeImage("Row" + std::to_string(i), content, {0, 0}, {100, 56},
                               i % 2 ? Color{0.2f, 0.3f, 0.5f, 1} : Color{0.25f, 0.38f, 0.6f, 1});
        row->cornerRadius = 6;
        RectTransform* textRect = RectTransform::Create("Label", row->GetComponent<RectTransform>());
        textRect->Stretch();
        textRect->SetOffsetMin({12, 0});
        Text* text = textRect->gameObject()->AddComponent<Text>();
        text->text = "Fighter " + std::to_string(i + 1);
        text->fontSize = 22;
        text->alignment = TextAnchor::MiddleLeft;
    }
    // 1 is the top, so 0.8 scrolls down by a fifth of the hidden 800 - 420 = 380 px, or 76 px. The
    // content's top is then at y 616 and rows are 64 px apart after 8 px of padding: row 1 covers
    // 488..544 and row 7 covers 104..160, crossing the edges at 540 and 120.
    scroll->SetVerticalNormalizedPosition(0.8f);
    Frame();

    CapturedFrame frame = Render({0.3f, 0.3f, 0.35f, 1});
    // The variable is normally unset, and then getenv returns null and no file is written.
    if (const char* path = std::getenv("VEXFOLD_UI_CARD")) {
        EXPECT_TRUE(Device()->SavePng(path));
    }

    ExpectColor(At(frame, 350, 360), panelColor, "card body");
    ExpectColor(At(frame, 390, 508), buttonColor, "first button's left end");
    EXPECT_GT(BrightPixels(frame, {340, 570, 600, 80}), 500) << "title";
    // The fill ends at 380 + 0.6 * 250 = 530, and these two probes stand 10 px to either side of
    // it.
    ExpectColor(At(frame, 380 + 140, 254), {0.3f, 0.85f, 0.4f, 1}, "bar fill at 56%");
    ExpectColor(At(frame, 380 + 160, 254), {0.05f, 0.05f, 0.08f, 1}, "bar back past 60%");
    // The list view spans y 120..540 on screen; rows 1 and 7 cross its edges and are cut there.
    const Color rowColor{0.2f, 0.3f, 0.5f, 1};
    ExpectColor(At(frame, 880, 538), rowColor, "row 1 inside the view");
    ExpectColor(At(frame, 880, 542), panelColor, "row 1 cut at the top");
    ExpectColor(At(frame, 880, 122), rowColor, "row 7 inside the view");
    ExpectColor(At(frame, 880, 118), panelColor, "row 7 cut at the bottom");

    // Held down, the first button draws squashed about its centre and darker.
    Down({505, 508});
    Frame();
    Frame();
    CapturedFrame pressed = Render({0.3f, 0.3f, 0.35f, 1});
    if (const char* path = std::getenv("VEXFOLD_UI_CARD")) {
        EXPECT_TRUE(Device()->SavePng(std::string(path) + ".pressed.png"));
    }
    // The resting button begins at x 380, so panel colour at 383 means that its left end has moved
    // in by more than 3 px. The probe at 420 is still on the face, left of the centred label.
    ExpectColor(At(pressed, 383, 508), panelColor, "the left end moved in");
    Color face = At(pressed, 420, 508);
    EXPECT_LT(face.r, buttonColor.r - 0.1f) << "pressed tint";
    Up({505, 508});
}

} // namespace
} // namespace vf::test
