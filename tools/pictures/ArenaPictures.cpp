/*
 * Builds each arena in a runtime of its own, lets it play briefly and hands it to the picture
 * taker, and lays out the thumbnails in one further runtime. Both entry points load the catalogue
 * first, since everything after that reads it. Props come in through a static hook on the arena
 * builder, set only while the arenas are being saved.
 */
#include "tools/pictures/ArenaPictures.h"

#include <cstdio>

#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaThumbnail.h"
#include "arenas/BackgroundBuilder.h"
#include "arenas/RandomBackgrounds.h"
#include "core/props/PropBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "tools/pictures/PictureTaker.h"

namespace vf::ArenaPictures {
namespace {

// The fight camera's starting view.
constexpr float kFightViewHalfHeight = 11.7f;
constexpr Vector2 kFightViewCentre{0, 4};

bool LoadArenas(std::string& error) {
    auto loaded = ArenaCatalog::Load();
    if (!loaded.Ok()) error = loaded.Error();
    return loaded.Ok();
}

void MarkSpawns(const ArenaLayout& layout) {
    for (Vector2 spawn : layout.spawns) {
        auto* marker = GameObject::Create("spawn")->AddComponent<SpriteRenderer>();
        // The box is 4 high and placed by its centre, so raising it by 2 puts its lower edge on
        // the spawn point.
        marker->transform()->SetPosition(spawn + Vector2{0, 2});
        marker->SetBox({1.2f, 4});
        marker->color = Color{1, 1, 1, 0.25f};
        marker->outlineColor = Color{1, 0.2f, 0.2f, 1};
        marker->outlineWidth = 0.06f;
    }
}

void SaveArena(int index, const ArenaLayout& layout, const PictureOptions& options, PictureTaker& taker) {
    // Objects are created without naming a runtime, so this one must exist before the first of
    // them. A new one for each arena keeps the previous arena out of the picture.
    Runtime rt(7);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition(kFightViewCentre);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = kFightViewHalfHeight;
    // As a child of the camera, the backgrounds move along when the view is moved below.
    GameObject* holder = GameObject::Create("backgrounds", cameraObject->transform());
    BackgroundBuilder::Build(layout, holder->transform());
    holder->AddComponent<RandomBackgrounds>()->mainCamera = camera;
    ArenaBuilder::Build(layout);
    MarkSpawns(layout);
    // A second of play first, so the backgrounds have settled and the particles are flowing. A
    // wider or moved view comes after it, to check that everything still covers that view.
    rt.RunFor(1.0);
    // The size is half the view's height, so the default of 11.7 shows 23.4 units from top to
    // bottom.
    camera->orthographicSize = options.zoom.value_or(kFightViewHalfHeight);
    if (options.camera) cameraObject->transform()->SetPosition(*options.camera);
    rt.RunFor(0.1);
    taker.Take(rt, std::to_string(index) + "_" + layout.id + ".png", [&] { rt.Tick(1.0 / 60); });
    const RenderStats& stats = RenderSystem::Of(rt).lastFrameStats();
    std::printf("%-10s %4d renderers drawn, %7zu vertices\n", layout.id.c_str(), stats.drawn, stats.vertices);
}

} // namespace

bool SaveArenas(const PictureOptions& options, PictureTaker& taker, std::string& error) {
    if (!LoadArenas(error)) return false;
    // With their props, as the fight builds them.
    ArenaBuilder::onProps = PropBuilder::Build;
    // Without --only there is nothing to miss, so the search counts as successful from the start.
    bool found = options.only.empty();
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const ArenaLayout& layout = *ArenaCatalog::Get(i);
        if (!options.only.empty() && layout.id != options.only) continue;
        found = true;
        SaveArena(i, layout, options, taker);
    }
    // The hook is static and would outlive this call, so it is cleared before either way out.
    ArenaBuilder::onProps = nullptr;
    if (!found) {
        std::string ids;
        for (const ArenaLayout& layout : ArenaCatalog::All()) ids += (ids.empty() ? "" : ", ") + layout.id;
        error = "--only " + options.only + ": no arena has that id; the ids are " + ids;
    }
    return found;
}

bool SaveThumbnails(PictureTaker& taker, std::string& error) {
    if (!LoadArenas(error)) return false;
    Runtime rt(7);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 2.25f;
    camera->backgroundColor = Color{0.1f, 0.1f, 0.12f, 1};
    // Six columns of four, each at 16:9 like the picker shows them.
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        auto* sprite = GameObject::Create("thumbnail")->AddComponent<SpriteRenderer>();
        sprite->SetDrawing(ArenaThumbnail::Build(*ArenaCatalog::Get(i)), {1.28f, 0.72f});
        // Index 8 gives column 2 and row 1, so its centre is at (-0.68, 0.55). A seventh column
        // never occurs, but a fifth row would be centred at -2.6, past the lower edge of a view
        // that reaches 2.25 from the origin.
        float column = static_cast<float>(i % 6), row = static_cast<float>(i / 6);
        sprite->transform()->SetPosition({-3.4f + column * 1.36f, 1.6f - row * 1.05f});
    }
    taker.Take(rt, "thumbnails.png", [&] { rt.Tick(1.0 / 60); });
    return true;
}

} // namespace vf::ArenaPictures
