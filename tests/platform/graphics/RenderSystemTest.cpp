#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "platform/core/Log.h"
#include "platform/graphics/RenderPass.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf::testing {
namespace {

// The log belongs to the test and must outlive any frame that draws the pass.
struct RecordingPass : RenderPass {
    int order;
    std::string name;
    std::vector<std::string>* log;
    RecordingPass(int o, std::string n, std::vector<std::string>* l) : order(o), name(std::move(n)), log(l) {}
    int Order() const override { return order; }
    void Draw(GraphicsDevice&) override { log->push_back(name); }
};

// A game-side renderer: the world pass calls it like the built-in ones.
struct RecordingRenderer : Renderer {
    // AddComponent builds this without arguments, so a test must set the log before the first
    // frame that draws it.
    std::vector<std::string>* log = nullptr;
    // A fixed box at the origin keeps it inside the fixture camera's view, so culling never drops
    // it.
    Bounds2D WorldBounds() const override { return Bounds2D::FromCenter({}, {1, 1}); }
    void Draw(WorldCanvas&) override { log->push_back("world"); }
};

TEST(RenderSystemHeadless, WithoutADeviceNothingIsDrawn) {
    Runtime rt(1);
    std::vector<std::string> log;
    GameObject::Create("camera")->AddComponent<Camera>();
    auto* r = GameObject::Create("r")->AddComponent<RecordingRenderer>();
    r->log = &log;
    RecordingPass ui(100, "ui", &log);
    RenderSystem& system = RenderSystem::Of(rt);
    // The pass is registered and an enabled renderer exists, so an empty log can only come from
    // the lack of a device.
    system.AddPass(&ui);
    rt.RunFor(0.2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(system.lastFrameStats().drawn, 0);
    EXPECT_EQ(&RenderSystem::Of(rt), &system) << "one per runtime";
}

TEST(RenderSystemHeadless, AScreenshotWithoutADeviceFailsWithALogLine) {
    Runtime rt(1);
    RenderSystem& system = RenderSystem::Of(rt);
    int failures = 0;
    // Adds one only for a failure that names the requested path, so the count also shows that the
    // event fired once.
    system.screenshotTaken.Subscribe([&](const std::string& path, bool ok) { failures += !ok && path == "a.png"; });
    LogCapture log;
    system.RequestScreenshot("a.png");
    // The request is only answered during a frame. A failed one is dropped, not kept for a later
    // device.
    rt.Tick(1.0 / 60);
    EXPECT_TRUE(log.Contains("Screenshot: no graphics device, cannot save a.png"));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(system.screenshotPending());
}

class RenderSystemTest : public OffscreenScene {
protected:
    // The process id and test name keep tests that run in parallel out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vexfold_graphics_" + std::to_string(getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        OffscreenScene::SetUp();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        OffscreenScene::TearDown();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(RenderSystemTest, PassesRunInOrderAroundTheWorld) {
    std::vector<std::string> log;
    auto* r = Make<RecordingRenderer>("r");
    r->log = &log;
    // hud and popup share order 100, so they run in the order they were added. under is added last
    // but runs first, since -5 puts it before the world.
    RecordingPass hud(100, "hud", &log), popup(100, "popup", &log), under(-5, "under", &log);
    RenderSystem& system = RenderSystem::Of(rt);
    system.AddPass(&hud);
    system.AddPass(&popup);
    system.AddPass(&under);
    RenderFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"under", "world", "hud", "popup"}));

    log.clear();
    system.RemovePass(&hud);
    RenderFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"under", "world", "popup"}));
    // These passes are locals, while the fixture's runtime outlives the test body, so they are
    // taken out before they go out of scope.
    system.RemovePass(&popup);
    system.RemovePass(&under);
}

TEST_F(RenderSystemTest, TheFrameIsClearedToTheMainCamerasBackground) {
    camera->backgroundColor = {0.5f, 0.25f, 0, 1};
    RenderFrame();
    EXPECT_TRUE(ColorIs(frame->At(5, 5), camera->backgroundColor));
    // This was the only camera, so the clear colour must fall back to black and not keep the last
    // background.
    camera->SetEnabled(false);
    RenderFrame();
    EXPECT_TRUE(ColorIs(frame->At(5, 5), Color::Black())) << "no camera: black";
}

// Width and height from a PNG file's header; 0 x 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& path) {
    // The 24 bytes are the signature (8), the first chunk's length and type (8), then width and
    // height (4 each).
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A missing or short file leaves the stream in a failed state and gives 0 x 0 as well.
    if (!in || !std::equal(signature, signature + 8, header)) return {0, 0};
    // PNG stores numbers with the high byte first: 0, 0, 5, 0 is 5 * 256 = 1280. The casts come
    // before the shifts because a byte of 0x80 or more, promoted to int, would overflow when
    // shifted by 24.
    auto word = [&](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST_F(RenderSystemTest, ScreenshotSavesTheNextFrameOnceAsAPng) {
    Make<SpriteRenderer>("something");
    RenderSystem& system = RenderSystem::Of(rt);
    std::string path = (dir / "shot.png").string();
    std::vector<bool> outcomes;
    system.screenshotTaken.Subscribe([&](const std::string& p, bool ok) { outcomes.push_back(ok && p == path); });
    LogCapture log;
    system.RequestScreenshot(path);
    EXPECT_TRUE(system.screenshotPending());
    RenderFrame();
    EXPECT_EQ(PngSize(path), (std::pair<uint32_t, uint32_t>{1280, 720}));
    EXPECT_TRUE(log.Contains("Screenshot saved: " + path));
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));

    // With the file removed, a request that was still active would create it again in the next
    // frame.
    std::filesystem::remove(path);
    RenderFrame();
    EXPECT_FALSE(std::filesystem::exists(path)) << "only the next frame";
}

TEST_F(RenderSystemTest, AScreenshotThatCannotBeWrittenIsReported) {
    // The missing folder is never created, so the file cannot be opened for writing even though
    // the frame itself renders.
    std::string path = (dir / "missing" / "shot.png").string();
    bool reported = false;
    RenderSystem::Of(rt).screenshotTaken.Subscribe([&](const std::string&, bool ok) { reported = !ok; });
    LogCapture log;
    RenderSystem::Of(rt).RequestScreenshot(path);
    RenderFrame();
    EXPECT_TRUE(log.Contains("Screenshot failed: " + path));
    EXPECT_TRUE(reported);
}

} // namespace
} // namespace vf::testing
