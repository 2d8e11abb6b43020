// Renders every arena with its background through the fight camera's starting view and saves one
// PNG per arena into the folder named by VEXFOLD_ARENA_SHOTS, with the two spawn places marked by a
// fighter-sized box. Without the variable the test is skipped: it exists for looking at the arenas.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaThumbnail.h"
#include "arenas/BackgroundBuilder.h"
#include "arenas/RandomBackgrounds.h"
#include "game/support/GameTestFixture.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {
namespace {

// Draws arenas off screen and writes PNG files for a person to look at; apart from needing a
// device, nothing about the pictures is asserted. Each arena gets a runtime of its own while all
// share one device, which is attached before the scene is built and detached before that runtime
// ends. The scene runs for a second to settle, the view may then be changed through environment
// variables, and the screenshot is taken by the tick that follows the request.
TEST(ArenaPictures, SavesOnePicturePerArena) {
    const char* folder = std::getenv("VEXFOLD_ARENA_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "set VEXFOLD_ARENA_SHOTS to a folder to get the pictures";
    std::filesystem::create_directories(folder);
    // The last argument 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto device = GraphicsDevice::CreateOffscreen();
    ASSERT_NE(device, nullptr);
    const char* only = std::getenv("VEXFOLD_ARENA_ONLY");
    // Text that is not a number gives a size of 0, because strtof reports no error here.
    float size = std::getenv("VEXFOLD_ARENA_ZOOM") ? std::strtof(std::getenv("VEXFOLD_ARENA_ZOOM"), nullptr) : 11.7f;
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const ArenaLayout& layout = *ArenaCatalog::Get(i);
        if (only && layout.id != only) continue;
        Runtime rt(7);
        RenderSystem::Of(rt).SetDevice(device.get());
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->transform()->SetPosition({0, 4});
        auto* camera = cameraObject->AddComponent<Camera>();
        // The scene is set up at the normal size even when a zoom is given. The backgrounds scale
        // relative to the size they started with, so starting at the zoomed size would hide gaps
        // at the edges.
        camera->orthographicSize = 11.7f;
        GameObject* holder = GameObject::Create("backgrounds", cameraObject->transform());
        BackgroundBuilder::Build(layout, holder->transform());
        holder->AddComponent<RandomBackgrounds>()->mainCamera = camera;
        ArenaBuilder::Build(layout);
        for (Vector2 spawn : layout.spawns) {
            auto* marker = GameObject::Create("spawn")->AddComponent<SpriteRenderer>();
            // The box is 4 high and centred 2 above the spawn, which puts its lower edge on the
            // spawn point.
            marker->transform()->SetPosition(spawn + Vector2{0, 2});
            marker->SetBox({1.2f, 4});
            marker->color = Color{1, 1, 1, 0.25f};
            marker->outlineColor = Color{1, 0.2f, 0.2f, 1};
            marker->outlineWidth = 0.06f;
        }
        rt.RunFor(1.0);
        // Optionally a wider or moved view, to check that everything still covers it.
        camera->orthographicSize = size;
        if (const char* at = std::getenv("VEXFOLD_ARENA_CAMERA")) {
            float x = 0, y = 4;
            // Both numbers are required, as in "5,0"; with anything less the camera stays at (0,
            // 4).
            if (std::sscanf(at, "%f,%f", &x, &y) == 2) cameraObject->transform()->SetPosition({x, y});
        }
        // Gives the backgrounds and drifting layers time to follow the changed view before the
        // picture.
        rt.RunFor(0.1);
        // The index in front keeps names apart and shows the catalogue position, as in
        // "19_lava_pit.png".
        RenderSystem::Of(rt).RequestScreenshot(std::string(folder) + "/" + std::to_string(i) + "_" + layout.id + ".png");
        rt.Tick(1.0 / 60);
        // Read after the tick, so the numbers describe the frame that was saved.
        const RenderStats& stats = RenderSystem::Of(rt).lastFrameStats();
        std::printf("%-10s %4d renderers drawn, %7zu vertices\n", layout.id.c_str(), stats.drawn, stats.vertices);
        RenderSystem::Of(rt).SetDevice(nullptr);
    }
}

TEST(ArenaPictures, SavesTheThumbnailsOnOneSheet) {
    const char* folder = std::getenv("VEXFOLD_ARENA_SHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "set VEXFOLD_ARENA_SHOTS to a folder to get the pictures";
    std::filesystem::create_directories(folder);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto device = GraphicsDevice::CreateOffscreen();
    ASSERT_NE(device, nullptr);
    Runtime rt(7);
    RenderSystem::Of(rt).SetDevice(device.get());
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 2.25f;
    camera->backgroundColor = Color{0.1f, 0.1f, 0.12f, 1};
    // Six columns of four, each at 16:9 like the picker shows them.
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        auto* sprite = GameObject::Create("thumbnail")->AddComponent<SpriteRenderer>();
        sprite->SetDrawing(ArenaThumbnail::Build(*ArenaCatalog::Get(i)), {1.28f, 0.72f});
        // The remainder picks the column and the whole quotient the row: index 19 gives column 1
        // and row 3, at (-2.04, -1.55). Columns are 1.36 apart for pictures 1.28 wide, leaving a
        // gap of 0.08.
        sprite->transform()->SetPosition({-3.4f + static_cast<float>(i % 6) * 1.36f, 1.6f - static_cast<float>(i / 6) * 1.05f});
    }
    RenderSystem::Of(rt).RequestScreenshot(std::string(folder) + "/thumbnails.png");
    // One tick is enough here, as the thumbnails are still drawings with nothing to settle.
    rt.Tick(1.0 / 60);
    RenderSystem::Of(rt).SetDevice(nullptr);
}

} // namespace
} // namespace vf
