// The graphics device: clipping, capture and PNG output, text, and letterboxed windows (on SDL's
// dummy video driver, so no display is needed).
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/Tessellator.h"
#include "platform/render/TextCache.h"

namespace vf::test {
namespace {

struct InkBox {
    int count = 0;
    // Starts inside out, so the first pixel found sets all four edges. With no ink it stays that
    // way, and count is 0.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; // inclusive
    float CentreX() const { return 0.5f * static_cast<float>(x0 + x1 + 1); }
};

// Where anything brighter than the black background was drawn.
InkBox FindInk(const CapturedFrame& f, float threshold = 0.1f) {
    InkBox box;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            Color c = f.At(x, y);
            // Adds the three channels, so pure red, green or blue counts as ink just as white
            // does, while very faint edge pixels are left out.
            if (c.r + c.g + c.b < threshold) continue;
            ++box.count;
            box.x0 = std::min(box.x0, x);
            box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x);
            box.y1 = std::max(box.y1, y);
        }
    return box;
}

class DeviceTest : public OffscreenTest {
protected:
    // Draws one text on black and returns the canvas. The capture has to come before EndFrame,
    // since it needs an open frame.
    CapturedFrame RenderText(const std::string& text, Vector2 pos, const TextStyle& style) {
        device_->BeginFrame(Color::Black());
        device_->DrawText(text, pos, style);
        auto frame = device_->CaptureFrame();
        device_->EndFrame();
        // An EXPECT, because ASSERT macros cannot be used in a function that returns a value. On
        // failure the caller gets an empty frame, in which FindInk finds nothing.
        EXPECT_TRUE(frame);
        return frame ? *frame : CapturedFrame{};
    }
};

TEST_F(DeviceTest, ClipRectKeepsDrawingInsideIt) {
    Tessellator::FillRect(mesh_, Affine2D::Identity(), {0, 0, 1280, 720}, Color::White());
    device_->BeginFrame(Color::Black());
    // Left, top, width, height: columns 100 to 299 and rows 100 to 199 stay open.
    device_->SetClipRect({100, 100, 200, 100});
    device_->DrawMesh(mesh_);
    // Starts at (90, 90), outside the clip, so text has to obey it as well as meshes.
    device_->DrawText("clipped", {90, 90}, 40, Color::White());
    // A capture shows what has been drawn so far, so one frame can be read both before and after
    // the clip is lifted.
    auto clipped = device_->CaptureFrame();
    device_->ClearClipRect();
    device_->DrawMesh(mesh_);
    auto cleared = device_->CaptureFrame();
    device_->EndFrame();
    ASSERT_TRUE(clipped && cleared);
    EXPECT_EQ(clipped->At(150, 150), Color::White());
    EXPECT_EQ(clipped->At(99, 150), Color::Black());
    EXPECT_EQ(clipped->At(150, 201), Color::Black());
    InkBox ink = FindInk(*clipped);
    EXPECT_EQ(ink.x0, 100);
    // The bottom edge is exclusive: 100 + 100 = 200, so 199 is the last row with ink.
    EXPECT_EQ(ink.y1, 199);
    EXPECT_EQ(cleared->At(10, 10), Color::White());
}

TEST_F(DeviceTest, TrianglesThatLookLikeHalvesOfARectangleStayTriangles) {
    // SDL's software renderer fills such a pair as the wrong rectangle unless they are kept apart.
    const Color w = Color::White();
    // The two triangles share the upright edge at x = 342. One reaches right to 345 near the
    // bottom, the other left to 338 at the top.
    mesh_.vertices = {{342, 226, w}, {345, 241, w}, {342, 242, w}, {338, 226, w}};
    mesh_.indices = {0, 1, 2, 0, 2, 3};
    CapturedFrame frame = Render(mesh_);
    EXPECT_EQ(frame.At(342, 235), w); // inside the right triangle
    EXPECT_EQ(frame.At(341, 228), w); // inside the left one
    // This pixel lies within the bounding box of the pair, so filling them as one rectangle would
    // turn it white.
    EXPECT_EQ(frame.At(339, 240), Color::Black()); // inside neither
}

TEST_F(DeviceTest, MeshWithBadIndicesIsSkippedWithOneLogLine) {
    auto device = GraphicsDevice::CreateOffscreen(); // the warning is given once per device
    ASSERT_NE(device, nullptr);
    LogCapture log;
    mesh_.vertices = {{0, 0, Color::White()}, {100, 0, Color::White()}, {0, 100, Color::White()}};
    // Three vertices allow indices 0 to 2, so 3 points past the end.
    mesh_.indices = {0, 1, 3};
    device->BeginFrame(Color::Black());
    device->DrawMesh(mesh_);
    // A second attempt with the same mesh, which must not add a second log line.
    device->DrawMesh(mesh_);
    auto frame = device->CaptureFrame();
    device->EndFrame();
    ASSERT_TRUE(frame);
    // Had the last index been 2, this pixel would lie inside the triangle.
    EXPECT_EQ(frame->At(10, 10), Color::Black());
    EXPECT_EQ(log.Count("a mesh was not drawn"), 1);
}

TEST_F(DeviceTest, SavedPngHasTheCanvasSizeAndColours) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "vexfold_render_test_frame.png";
    // Clears any file left by an earlier run, so what is loaded below was written by this one.
    std::filesystem::remove(path);
    // Covers the left half in red over the blue clear colour, so a picture with its sides or its
    // channels swapped would fail.
    Tessellator::FillRect(mesh_, Affine2D::Identity(), {0, 0, 640, 720}, {1, 0, 0, 1});
    device_->BeginFrame({0, 0, 1, 1});
    device_->DrawMesh(mesh_);
    ASSERT_TRUE(device_->SavePng(path.string()));
    device_->EndFrame();

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any byte order, which the
    // pixel reader relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the conversion is checked, so a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kDesignWidth);
    EXPECT_EQ(rgba->h, kDesignHeight);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, not by width times four, because SDL may pad them.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(100, 100), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(1000, 600), (std::array<int, 4>{0, 0, 255, 255}));
    SDL_FreeSurface(rgba);
    std::filesystem::remove(path);
}

TEST_F(DeviceTest, UnwritablePngPathFailsWithALogLine) {
    LogCapture log;
    // A frame is open, so the failure comes from the missing folder and not from saving at the
    // wrong time.
    device_->BeginFrame(Color::Black());
    EXPECT_FALSE(device_->SavePng("/nonexistent-folder/frame.png"));
    device_->EndFrame();
    EXPECT_TRUE(log.Contains("/nonexistent-folder/frame.png"));
}

TEST_F(DeviceTest, TextInkLiesInsideTheMeasuredBoxForEveryAlignment) {
    const std::string label = "Round 3: Fight!";
    const Vector2 anchor{640, 360};
    struct Case {
        TextAlign h;
        TextVAlign v;
    };
    // Each horizontal and each vertical setting appears once; the pairs are not tried in every
    // combination.
    for (Case c : {Case{TextAlign::Left, TextVAlign::Top}, Case{TextAlign::Center, TextVAlign::Middle},
                   Case{TextAlign::Right, TextVAlign::Bottom}}) {
        SCOPED_TRACE(static_cast<int>(c.h));
        TextStyle style;
        style.size = 32;
        style.align = c.h;
        style.valign = c.v;
        Vector2 size = device_->MeasureText(label, style.size);
        CapturedFrame frame = RenderText(label, anchor, style);
        InkBox ink = FindInk(frame);
        // Needed before the bounds below: with no ink the inside-out box would pass all four of
        // them.
        ASSERT_GT(ink.count, 100);
        // For a text 200 wide anchored at 640, the left edge is 640 when left aligned, 540 when
        // centred and 440 when right aligned.
        float left = anchor.x - (c.h == TextAlign::Center ? size.x / 2 : c.h == TextAlign::Right ? size.x : 0);
        float top = anchor.y - (c.v == TextVAlign::Middle ? size.y / 2 : c.v == TextVAlign::Bottom ? size.y : 0);
        // One pixel of slack on each side allows for rounding and soft edges.
        EXPECT_GE(static_cast<float>(ink.x0), left - 1);
        EXPECT_LE(static_cast<float>(ink.x1), left + size.x + 1);
        EXPECT_GE(static_cast<float>(ink.y0), top - 1);
        EXPECT_LE(static_cast<float>(ink.y1), top + size.y + 1);
        // The ink fills most of the box's width.
        EXPECT_GT(static_cast<float>(ink.x1 - ink.x0), 0.9f * size.x);
    }
}

TEST_F(DeviceTest, TextTakesItsColourOutlineAndShadow) {
    TextStyle style;
    style.size = 40;
    style.color = {1, 0, 0, 1};
    CapturedFrame plain = RenderText("KO", {100, 100}, style);
    InkBox ink = FindInk(plain);
    // Makes sure there is a box to scan, as an empty one would leave onlyRed true without looking
    // at a pixel.
    ASSERT_GT(ink.count, 50);
    bool onlyRed = true;
    for (int y = ink.y0; y <= ink.y1; ++y)
        for (int x = ink.x0; x <= ink.x1; ++x) onlyRed &= plain.At(x, y).g == 0 && plain.At(x, y).b == 0;
    EXPECT_TRUE(onlyRed);

    style.outline = 3;
    style.outlineColor = {0, 0, 1, 1};
    CapturedFrame outlined = RenderText("KO", {100, 100}, style);
    InkBox ringed = FindInk(outlined);
    EXPECT_LE(ringed.x0, ink.x0 - 2);
    // Adds the two leftmost columns at half height, because the outermost one may hold only a
    // faint, smoothed edge.
    EXPECT_GT(outlined.At(ringed.x0 + 1, (ringed.y0 + ringed.y1) / 2).b +
                  outlined.At(ringed.x0, (ringed.y0 + ringed.y1) / 2).b,
              0.5f);

    // The outline is turned off again, so any growth of the ink comes from the shadow alone.
    style.outline = 0;
    style.shadowOffset = {20, 20};
    style.shadowColor = {0, 1, 0, 1};
    CapturedFrame shadowed = RenderText("KO", {100, 100}, style);
    InkBox withShadow = FindInk(shadowed);
    // The shadow falls to the right and down, so the left edge is still the text's own while the
    // right and bottom edges move by exactly the offset.
    EXPECT_EQ(withShadow.x0, ink.x0);
    EXPECT_EQ(withShadow.x1, ink.x1 + 20);
    EXPECT_EQ(withShadow.y1, ink.y1 + 20);
}

TEST_F(DeviceTest, MeasureTextFollowsLengthSizeWeightAndWrapping) {
    Vector2 a = device_->MeasureText("A", 24), ab = device_->MeasureText("AB", 24),
            abc = device_->MeasureText("ABC", 24);
    EXPECT_GT(a.x, 0);
    EXPECT_LT(a.x, ab.x);
    EXPECT_LT(ab.x, abc.x);
    EXPECT_GT(device_->MeasureText("Victory", 24, true).x, device_->MeasureText("Victory", 24).x);
    // Twice the size should be twice the width; the 3 units allow for glyph widths being rounded
    // at each size.
    EXPECT_NEAR(device_->MeasureText("Victory", 48).x, 2 * device_->MeasureText("Victory", 24).x, 3.0f);

    const std::string longText = "The quick brown fox jumps over the lazy dog again and again";
    // The last two arguments turn bold off and set the wrapping width to 200.
    Vector2 line = device_->MeasureText(longText, 20), wrapped = device_->MeasureText(longText, 20, false, 200);
    EXPECT_GT(line.x, 200);
    EXPECT_LE(wrapped.x, 200);
    EXPECT_GE(wrapped.y, 3 * line.y);
    EXPECT_NEAR(device_->MeasureText("one\ntwo", 20).y, 2 * device_->MeasureText("one", 20).y, 2.0f);

    Vector2 empty = device_->MeasureText("", 20);
    // An empty text has no width but keeps the height of one line, so a layout does not collapse
    // when a label is blank.
    EXPECT_EQ(empty.x, 0);
    EXPECT_NEAR(empty.y, line.y, 1.0f);
}

TEST_F(DeviceTest, RepeatedLabelsComeFromTheCacheWhateverTheirColour) {
    device_->BeginFrame(Color::Black());
    device_->DrawText("Score 1200", {10, 10}, 20, Color::White());
    // Taken after the first draw, which may hit or miss. The two draws that follow change only
    // colour, position and alignment, and each must be a hit.
    TextCacheStats before = device_->TextStats();
    device_->DrawText("Score 1200", {300, 10}, 20, {1, 0, 0, 1});
    device_->DrawText("Score 1200", {600, 10}, 20, Color::White(), TextAlign::Right);
    device_->EndFrame();
    EXPECT_EQ(device_->TextStats().misses, before.misses);
    EXPECT_EQ(device_->TextStats().hits, before.hits + 2);
}

TEST_F(DeviceTest, TextCacheStaysWithinItsLimitAndStillDraws) {
    // At most 4 entries, while the byte limit of 64 MiB is left roomy, so the entry limit is the
    // one being tested.
    device_->SetTextCacheLimits(4, 64u << 20);
    for (int frame = 0; frame < 3; ++frame) {
        device_->BeginFrame(Color::Black());
        for (int i = 0; i < 10; ++i)
            device_->DrawText("label " + std::to_string(frame * 10 + i), {10, 10.0f * static_cast<float>(i)}, 12,
                              Color::White());
        device_->EndFrame();
    }
    device_->BeginFrame(Color::Black());
    // Read at the start of a frame, before anything is drawn in it.
    EXPECT_LE(device_->TextStats().entries, 4u);
    // The text was used before at size 12, but size 30 needs a new texture, so this also tests
    // drawing after entries were dropped.
    device_->DrawText("label 0", {10, 10}, 30, Color::White());
    auto frame = device_->CaptureFrame();
    device_->EndFrame();
    // Restored before the asserts, so a failed one cannot leave the device with the tiny limit.
    device_->SetTextCacheLimits(1024, 64u << 20);
    ASSERT_TRUE(frame);
    EXPECT_GT(FindInk(*frame).count, 20);
}

TEST(TextCacheBudget, ChangingBigTextKeepsAFewScreensOfTexturesWhateverTheOutput) {
    const struct {
        const char* why;
        int width, height;
        std::size_t limit;
    } cases[] = {
        {"small window: the least budget", 640, 360, TextCache::kLeastBytes},
        {"full HD: two screens", 1920, 1080, 2u * 1920 * 1080 * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto device = GraphicsDevice::CreateOffscreen(c.width, c.height);
        ASSERT_NE(device, nullptr);
        std::size_t mostHeld = 0;
        // Big outlined text that changes every frame, a count running up.
        for (int frame = 0; frame < 50; ++frame) {
            device->BeginFrame(Color::Black());
            // Read before this frame draws, so it measures what is carried over from one frame to
            // the next, not the peak within a frame.
            mostHeld = std::max(mostHeld, device->TextStats().bytes);
            TextStyle title;
            title.size = 200.0f;
            title.bold = true;
            title.outline = 6;
            device->DrawText("ROUND " + std::to_string(100 + frame), {640, 360}, title);
            device->EndFrame();
        }
        EXPECT_LE(mostHeld, c.limit);
        // There are 50 draws of 50 different texts, so more than 50 misses means some draws needed
        // more than one texture. It shows that the cache was really put under pressure.
        EXPECT_GT(device->TextStats().misses, 50u);
    }
}

TEST_F(DeviceTest, LargeTextThroughEverySizeTakesAFewTexturesAndStillGrowsSmoothly) {
    const TextCacheStats before = device_->TextStats();
    float lastWidth = 0;
    for (int size = 100; size <= 300; ++size) {
        const float width = device_->MeasureText("FIGHT!", static_cast<float>(size), true).x;
        // Growing the size by one must never make the text narrower, or an animated title would
        // jitter.
        ASSERT_GE(width, lastWidth) << size;
        // Compares with size 100 scaled up, for example 2.5 times its width at size 250, to within
        // 4 percent.
        EXPECT_NEAR(width, device_->MeasureText("FIGHT!", 100, true).x * static_cast<float>(size) / 100.0f,
                    width * 0.04f)
            << size;
        lastWidth = width;
    }
    // Two hundred sizes over an octave and a half: a few textures, not two hundred.
    EXPECT_LT(device_->TextStats().misses - before.misses, 10u);
    // Labels keep their exact size, texel for pixel.
    const TextCacheStats small = device_->TextStats();
    for (int size = 20; size <= 40; ++size) device_->MeasureText("Score", static_cast<float>(size));
    // Sizes 20 to 40 inclusive are 21 sizes, each with a texture of its own.
    EXPECT_EQ(device_->TextStats().misses - small.misses, 21u);
    // Stretched text is still drawn where it belongs.
    TextStyle title;
    title.size = 150;
    title.bold = true;
    title.align = TextAlign::Center;
    title.valign = TextVAlign::Middle;
    CapturedFrame frame = RenderText("FIGHT!", {640, 360}, title);
    InkBox ink = FindInk(frame);
    const Vector2 size = device_->MeasureText("FIGHT!", 150, true);
    EXPECT_NEAR(static_cast<float>(ink.x1 - ink.x0), size.x, size.x * 0.1f);
    // The anchor is the centre of the canvas, so the middle of the ink should be near 640.
    EXPECT_NEAR(static_cast<float>(ink.x0 + ink.x1) * 0.5f, 640, 10);
}

// Windowed devices on SDL's dummy video driver, which needs no display.
class WindowedDeviceTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because SDL reads the variable when its video
    // part starts. The last argument replaces a value that is already set.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    // The density is set through a static call, so a value left behind would reach tests that run
    // later.
    void TearDown() override { Tessellator::SetPixelDensity(1.0f); }
};

TEST_F(WindowedDeviceTest, LetterboxesTheCanvasAndConvertsWindowPositions) {
    auto device = GraphicsDevice::CreateWindowed("test", 1000, 1000);
    ASSERT_NE(device, nullptr);
    EXPECT_NE(device->NativeWindow(), nullptr);
    device->BeginFrame({0, 1, 0, 1});
    auto frame = device->CaptureFrame();
    device->EndFrame();
    ASSERT_TRUE(frame);
    // The capture covers the whole window, bars included, and not just the canvas.
    EXPECT_EQ(frame->width, 1000);
    EXPECT_EQ(frame->height, 1000);
    const Letterbox& box = device->Viewport();
    EXPECT_EQ(box.viewportWidth, 1000);
    // The scale is 1000 / 1280 = 0.78125, and 720 times that is 562.5, rounded to 563. The rest of
    // the height is split into bars above and below.
    EXPECT_EQ(box.viewportHeight, 563);
    EXPECT_EQ(frame->At(500, 100), Color::Black()); // top bar
    // The clear colour fills only the canvas; the bars stay black.
    EXPECT_EQ(frame->At(500, 500), (Color{0, 1, 0, 1}));

    Vector2 centre = device->WindowToLogical({500, 500});
    EXPECT_NEAR(centre.x, 640, 0.5f);
    // One window pixel is 1.28 canvas units here, so rounding the bars to whole pixels can shift
    // the result by part of a unit.
    EXPECT_NEAR(centre.y, 360, 1.0f);
    // Converting there and back must return the same point, including at both corners of the
    // canvas.
    for (Vector2 logical : {Vector2{0, 0}, Vector2{1280, 720}, Vector2{321, 77}}) {
        Vector2 back = device->WindowToLogical(device->LogicalToWindow(logical));
        EXPECT_NEAR(back.x, logical.x, 1e-3f);
        EXPECT_NEAR(back.y, logical.y, 1e-3f);
    }
}

TEST_F(WindowedDeviceTest, ResizingMovesTheLetterboxAndTextStaysCrispAtTheNewScale) {
    auto device = GraphicsDevice::CreateWindowed("test", 1280, 720);
    ASSERT_NE(device, nullptr);
    auto inkHeight = [&] {
        device->BeginFrame(Color::Black());
        device->DrawText("Hg", {100, 100}, 40, Color::White());
        auto frame = device->CaptureFrame();
        device->EndFrame();
        InkBox ink = frame ? FindInk(*frame) : InkBox{};
        return ink.y1 - ink.y0 + 1;
    };
    int at720 = inkHeight();
    Vector2 measured720 = device->MeasureText("Hg", 40);

    SDL_SetWindowSize(static_cast<SDL_Window*>(device->NativeWindow()), 2560, 1440);
    // The test runs no event loop, so the device is told of the new size by hand.
    device->OnWindowResized();
    EXPECT_FLOAT_EQ(device->Viewport().scale, 2.0f);
    // Rasterised at twice the pixels, not stretched: ink twice as tall, logical size unchanged.
    EXPECT_NEAR(inkHeight(), 2 * at720, 2);
    Vector2 measured1440 = device->MeasureText("Hg", 40);
    EXPECT_NEAR(measured1440.x, measured720.x, 0.05f * measured720.x);
    // The window is now 2560 wide, so x = 1280 is its middle, which is 640 on the canvas.
    EXPECT_NEAR(device->WindowToLogical({1280, 720}).x, 640, 1e-3f);
}

TEST_F(WindowedDeviceTest, CaptureNeedsAnOpenFrameAndPngMatchesTheWindow) {
    auto device = GraphicsDevice::CreateWindowed("test", 800, 450);
    ASSERT_NE(device, nullptr);
    LogCapture log;
    // No frame has been opened yet, so the capture comes back empty and the reason is logged.
    EXPECT_FALSE(device->CaptureFrame());
    EXPECT_TRUE(log.Contains("between BeginFrame and EndFrame"));

    std::filesystem::path path = std::filesystem::temp_directory_path() / "vexfold_render_test_window.png";
    device->BeginFrame(Color::White());
    ASSERT_TRUE(device->SavePng(path.string()));
    device->EndFrame();
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The picture has the window's size, 800 by 450, and not that of the 1280 by 720 canvas.
    EXPECT_EQ(loaded->w, 800);
    EXPECT_EQ(loaded->h, 450);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(WindowedDeviceTest, FullscreenTogglesOnAndOff) {
    auto device = GraphicsDevice::CreateWindowed("test", 640, 360);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->IsFullscreen());
    device->ToggleFullscreen();
    EXPECT_TRUE(device->IsFullscreen());
    device->ToggleFullscreen();
    EXPECT_FALSE(device->IsFullscreen());
}

TEST(OffscreenDeviceTest, NeedsNoVideoAndIgnoresFullscreen) {
    GraphicsDevice* device = OffscreenDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsOffscreen());
    EXPECT_EQ(device->NativeWindow(), nullptr);
    // Must have no effect, as there is no window to enlarge.
    device->SetFullscreen(true);
    EXPECT_FALSE(device->IsFullscreen());
    // One canvas unit is one pixel, which lets the offscreen tests read pixels at drawing
    // coordinates.
    EXPECT_FLOAT_EQ(device->Viewport().scale, 1.0f);
}

} // namespace
} // namespace vf::test
