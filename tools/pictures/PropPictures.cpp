/*
 * Save walks the catalogue and hands each arena with props to SaveArena, which builds it in a
 * Runtime of its own, so nothing carries over from one arena to the next. There simulated time
 * runs in steps of 1/50 s, with the balls and the meteor switch worked in between the pictures.
 * PropBuilder is hooked into ArenaBuilder through a static callback that is set for the length of
 * the loop.
 */
#include "tools/pictures/PropPictures.h"

#include <cstdio>
#include <memory>

#include "arenas/ArenaBuilder.h"
#include "arenas/ArenaCatalog.h"
#include "arenas/BackgroundBuilder.h"
#include "arenas/RandomBackgrounds.h"
#include "arenas/props/MeteoreApparition.h"
#include "core/props/PropBuilder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/DataFolder.h"
#include "services/SoundManager.h"
#include "tools/pictures/PictureTaker.h"

namespace vf::PropPictures {
namespace {

// The whole arena floor and the lifts' tops in one view.
constexpr float kViewHalfHeight = 15;
constexpr Vector2 kViewCentre{0, 6};
constexpr float kGravity = -25;
// SaveArena relies on this order: the poke comes before the first moment and the meteors between
// the first and the second.
constexpr double kPokeSeconds = 1, kMeteorSeconds = 4;
// Must ascend, since the clock in SaveArena only runs forward.
constexpr double kMoments[] = {1.7, 6.6, 32.1};

// A slot may be empty; one filled slot is enough.
bool HasProps(const ArenaLayout& layout) {
    for (const PropSlot& slot : layout.propSlots)
        if (slot.prop) return true;
    return false;
}

// A ball let go at a place, with a speed, on a fighter's layer with a fighter's tag.
void Drop(Vector2 at, const char* tag, Vector2 velocity = {}) {
    GameObject* go = GameObject::Create(tag);
    go->SetLayer(8);
    go->SetTag(tag);
    go->transform()->SetPosition(at);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(0.5f);
    body->SetVelocity(velocity);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* look = go->AddComponent<SpriteRenderer>();
    look->SetCircle(0.25f);
    look->color = Color{0.35f, 0.65f, 1, 1};
    look->outlineWidth = 0.06f;
    look->sortingLayerOrder = 10;
}

// Kinds not listed in the switch get no ball.
void Poke(const ArenaLayout& layout) {
    for (const PropSlot& slot : layout.propSlots) {
        if (!slot.prop) continue;
        switch (slot.prop->kind) {
        case PropKind::Mine:
        case PropKind::Crumbling:
        case PropKind::Bouncer: Drop(slot.position + Vector2{0, 2.5f}, "membre"); break;
        case PropKind::Breakable:
            // Thrown at its side one after the other, as a sword would knock it.
            for (int i = 0; i < 8; ++i) {
                // Sides alternate and each ball starts higher and farther out: i = 0 starts 1.2 to
                // the right at height 0.3, i = 1 starts 1.8 to the left at 0.5. Each flies inward
                // at 14, so the added 0.6 of distance spaces the hits about 0.04 s apart. Height
                // counts from half the block's size below the slot's position.
                const float side = i % 2 ? -1.0f : 1.0f, height = 0.3f + 0.2f * static_cast<float>(i);
                Drop(slot.position + Vector2{side * (1.2f + 0.6f * static_cast<float>(i)), height - slot.prop->size.y * 0.5f},
                     "arme", {-side * 14, 3});
            }
            break;
        default: break;
        }
    }
}

void SaveArena(int index, const ArenaLayout& layout, const PictureOptions& options, PictureTaker& taker) {
    Runtime rt(7);
    Physics2D::SetGravity({0, kGravity});
    // The real sound recipes on a silent device, so the props find the sounds they play.
    auto bank = std::make_unique<SoundBank>();
    // Errors in the recipes are only printed; the pictures are still taken.
    if (!bank->LoadFolder(DataFolder::PathOf("Audio")))
        std::fprintf(stderr, "the sound recipes in %s have errors (see the log above)\n",
                     DataFolder::DisplayName("Audio").c_str());
    // The bank is moved away here, so it has to be loaded before this line.
    rt.Add(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), std::move(bank)));
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<AudioSource>()->playOnAwake = false;
    services->AddComponent<SoundManager>();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->transform()->SetPosition(options.camera.value_or(kViewCentre));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = options.zoom.value_or(kViewHalfHeight);
    GameObject* holder = GameObject::Create("backgrounds", cameraObject->transform());
    BackgroundBuilder::Build(layout, holder->transform());
    holder->AddComponent<RandomBackgrounds>()->mainCamera = camera;
    GameObject* root = ArenaBuilder::Build(layout);

    // Simulated seconds so far. playTo takes a time since the start and runs only the difference:
    // from 1 to 1.7 it runs 0.7 s, about 35 steps.
    double played = 0;
    auto playTo = [&](double seconds) {
        rt.RunFor(seconds - played, 1.0 / 50);
        played = seconds;
    };
    playTo(kPokeSeconds);
    Poke(layout);
    int moment = 1;
    for (double at : kMoments) {
        // True once, on the way to the second moment: at 1.7 the target is still below 4, at 6.6
        // played is 1.72, and at 32.1 it is already past 4.
        if (played < kMeteorSeconds && at > kMeteorSeconds) {
            playTo(kMeteorSeconds);
            // An arena without a meteor shower has no such child and just plays on.
            if (Transform* shower = root->transform()->Find("MeteoreApparition"))
                shower->gameObject()->GetComponent<MeteoreApparition>()->Enable = true;
        }
        playTo(at);
        taker.Take(rt, std::to_string(index) + "_" + layout.id + "_" + std::to_string(moment++) + ".png",
                   [&] { rt.Tick(1.0 / 50); });
        // The picture's own frame moved the world one step, so it is added to keep later moments
        // on time.
        played += 1.0 / 50;
    }
    std::printf("%-10s props at %.1f, %.1f and %.1f s\n", layout.id.c_str(), kMoments[0], kMoments[1], kMoments[2]);
}

} // namespace

// A picture that could not be written does not change the result; it shows only in the taker's
// failed count.
bool Save(const PictureOptions& options, PictureTaker& taker, std::string& error) {
    auto loaded = ArenaCatalog::Load();
    if (!loaded.Ok()) {
        error = loaded.Error();
        return false;
    }
    // Must be set before SaveArena builds an arena. The loop has no early return, so the reset
    // after it is always reached.
    ArenaBuilder::onProps = PropBuilder::Build;
    bool found = false;
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        const ArenaLayout& layout = *ArenaCatalog::Get(i);
        // An arena named by --only but without props is skipped too, and so ends in the error
        // below.
        if (!HasProps(layout) || (!options.only.empty() && layout.id != options.only)) continue;
        found = true;
        // i is the place in the whole catalogue, so file numbers have gaps where arenas were
        // skipped.
        SaveArena(i, layout, options, taker);
    }
    ArenaBuilder::onProps = nullptr;
    if (!found) error = "--only " + options.only + ": no arena with props has that id";
    return found;
}

} // namespace vf::PropPictures
