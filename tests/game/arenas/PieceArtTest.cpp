// How arena pieces are drawn, rendered offscreen and read back: the dark of a pit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "arenas/ArenaLayout.h"
#include "arenas/PieceArt.h"
#include "game/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/Screen.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {
namespace {

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

class PieceArtRender : public GameTest {
protected:
    void SetUp() override {
        // The last argument, 0, leaves a video driver already set in the environment as it is.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 8;
        camera->backgroundColor = {0.85f, 0.88f, 0.95f, 1}; // a pale sky shows any gap at once
        device = GraphicsDevice::CreateOffscreen();
        ASSERT_NE(device, nullptr);
        // The render system gets a bare pointer while the fixture keeps ownership, so the device
        // has to outlive its use there.
        RenderSystem::Of(rt).SetDevice(device.get());
    }
    // Detached here because the device member is destroyed after TearDown, which would leave the
    // render system with a dangling pointer.
    void TearDown() override { RenderSystem::Of(rt).SetDevice(nullptr); }

    CapturedFrame Render() {
        // The tick comes first so that the capture shows the scene as it was just set up.
        rt.Tick(1.0 / 60);
        std::optional<CapturedFrame> frame = device->CaptureFrame();
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(CapturedFrame{});
    }
    int DeviceY(float worldY) const {
        // Device rows grow downwards, so a higher world y gives a smaller result; the pit test
        // asserts this order before it walks the rows.
        return static_cast<int>(Screen::ToDevice(camera->WorldToScreenPoint({0, worldY, 0})).y);
    }

    Camera* camera = nullptr;
    std::unique_ptr<GraphicsDevice> device;
};

TEST_F(PieceArtRender, APitDarkensSmoothlyDownToBlackWithNoLightSeam) {
    ArenaPiece pit;
    pit.kind = PieceKind::Kill;
    pit.material = Material::Void;
    pit.center = {0, 0};
    pit.size = {30, 2}; // the kill line at y = 1
    PieceArt::Build(GameObject::Create("Pit"), pit, 0, 1);
    // The view from well above the kill line down to well below it.
    camera->transform()->SetPosition({0, 0, -10});
    const CapturedFrame frame = Render();
    // A failed capture comes back from Render as an empty frame, so the test stops here before it
    // reads any pixel.
    ASSERT_GT(frame.width, 0);

    const int x = frame.width / 2;
    // Both heights lie within the orthographic size of 8 around the camera's y = 0.
    const int from = DeviceY(7), to = DeviceY(-7);
    ASSERT_LT(from, to);
    float above = Brightness(frame.At(x, from));
    EXPECT_GT(above, 0.6f) << "the sky over the pit's band";
    for (int y = from + 1; y <= to; ++y) {
        const float here = Brightness(frame.At(x, y));
        // Each row is compared with the one directly above it, not with the sky, so a thin light
        // seam fails even deep in the dark. The 0.01 of slack is per row and could add up over
        // many rows, which is why fixed limits follow the loop.
        ASSERT_LE(here, above + 0.01f) << "a lighter row going down, " << y - from << " pixels below the top";
        above = here;
    }
    EXPECT_LT(Brightness(frame.At(x, DeviceY(-4))), 0.05f) << "black a few units under the kill line";
    EXPECT_LT(Brightness(frame.At(x, to)), 0.05f);
}

} // namespace
} // namespace vf
