/*
 * Builds the object tree of an arena's background: a sky of four gradient rectangles, an optional
 * sun, moon or planet, and one drifting object per layer. Layout positions are in world space, and
 * each step subtracts kViewCentre so that the root's origin is the centre of the view. The sorting
 * orders keep the stack in place, with the sky at 0, the celestial body at 2 and the layers from
 * 10 upwards. The drawing of each layer is handed to BackgroundLayers::Draw.
 */
#include "arenas/BackgroundBuilder.h"

#include <cmath>
#include <string>

#include "arenas/ArenaCatalog.h"
#include "arenas/ArenaMaterials.h"
#include "arenas/ArenaSorting.h"
#include "arenas/BackgroundLayers.h"
#include "arenas/GradientRenderer.h"
#include "arenas/Parralax.h"
#include "arenas/SceneryRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace vf {
namespace {

constexpr float kSkyFade = 26; // the sky blends from horizon to top colour over this height

GradientRenderer* Gradient(GameObject* go, Vector2 center, Vector2 size, Color top, Color bottom, int order) {
    auto* g = go->AddComponent<GradientRenderer>();
    g->sortingLayerOrder = ArenaSorting::kBackground;
    g->sortingOrder = order;
    g->offset = center;
    g->size = size;
    g->top = top;
    g->bottom = bottom;
    return g;
}

void AddSky(GameObject* root, const BackgroundDesc& bg) {
    // From here on the heights are relative to the view centre, so a horizon at world y 2 becomes
    // -2.
    float horizon = bg.horizon - BackgroundBuilder::kViewCentre.y;
    float w = BackgroundBuilder::kSkyHalfWidth * 2, top = BackgroundBuilder::kSkyHalfHeight;
    Color below = bg.skyBottom ? *bg.skyBottom : bg.skyHorizon;
    GameObject* sky = GameObject::Create("sky", root->transform());
    // With a local horizon of -2 the four parts cover -2 to 24, 24 to 110, -14 to -2 and -110 to
    // -14. The extra 0.05 in three of the heights makes neighbours overlap slightly, so no gap
    // shows between them.
    Gradient(sky, {0, horizon + kSkyFade * 0.5f}, {w, kSkyFade}, bg.skyTop, bg.skyHorizon, 0);
    Gradient(sky, {0, (horizon + kSkyFade + top) * 0.5f}, {w, top - horizon - kSkyFade + 0.05f}, bg.skyTop, bg.skyTop, 0);
    Gradient(sky, {0, horizon - 6}, {w, 12.05f}, bg.skyHorizon, below, 0);
    Gradient(sky, {0, (horizon - 12 - top) * 0.5f}, {w, top + horizon - 12 + 0.05f}, below, below, 0);
}

// A band across the planet's face. Its round ends stay inside the disc: each end sits half the
// band's width (and a hair) in from the rim.
void AddPlanetStripe(SceneryRenderer* r, float radius, Color color) {
    const float width = radius * 0.09f;
    // For a radius of 10 the width is 0.9 and the reach 10 - 0.45 - 0.1 = 9.45.
    const float reach = radius - width * 0.5f - radius * 0.01f;
    // Finds x on the circle of radius reach at height y, so y has to stay within the reach. For a
    // radius of 10 the left end at y 3 lands at x = -8.96.
    auto end = [reach](float y, float side) { return Vector2{side * std::sqrt(reach * reach - y * y), y}; };
    r->AddLine({end(radius * 0.3f, -1), end(radius * 0.1f, 1)}, width, color);
}

void AddCelestial(GameObject* root, const BackgroundDesc& bg) {
    if (bg.celestial == CelestialKind::None) return;
    GameObject* go = GameObject::Create("celestial", root->transform());
    go->transform()->SetLocalPosition(bg.celestialPosition - BackgroundBuilder::kViewCentre);
    auto* r = go->AddComponent<SceneryRenderer>();
    r->sortingLayerOrder = ArenaSorting::kBackground;
    r->sortingOrder = 2;
    float radius = bg.celestialRadius;
    Color c = bg.celestialColor;
    switch (bg.celestial) {
    case CelestialKind::None: break;
    case CelestialKind::Sun:
        r->AddGlow({0, 0}, radius * 3.2f, c.WithAlpha(0.22f));
        r->AddCircle({0, 0}, radius * 1.12f, Mix(c, Color::White(), 0.3f).WithAlpha(0.6f));
        r->AddCircle({0, 0}, radius, c);
        break;
    case CelestialKind::Moon:
        r->AddGlow({0, 0}, radius * 2.6f, c.WithAlpha(0.14f));
        r->AddCircle({0, 0}, radius, c);
        r->AddCircle({radius * 0.3f, radius * 0.25f}, radius * 0.22f, Shade(c, 0.88f));
        r->AddCircle({-radius * 0.35f, -radius * 0.2f}, radius * 0.16f, Shade(c, 0.9f));
        r->AddCircle({radius * 0.1f, -radius * 0.5f}, radius * 0.1f, Shade(c, 0.9f));
        break;
    case CelestialKind::Planet:
        r->AddGlow({0, 0}, radius * 1.8f, c.WithAlpha(0.12f));
        // The far half of the ring goes in before the disc, which hides its middle, and the near
        // half goes in last, across the face. Swapping them would turn the ring inside out.
        BackgroundLayers::PlanetRing(r, {0, 0}, radius, Mix(c, Color::White(), 0.5f).WithAlpha(0.8f), false);
        r->AddCircle({0, 0}, radius, c);
        r->AddEllipse({radius * 0.25f, -radius * 0.2f}, {radius * 0.8f, radius * 0.75f}, Shade(c, 0.85f));
        AddPlanetStripe(r, radius, Shade(c, 0.75f));
        BackgroundLayers::PlanetRing(r, {0, 0}, radius, Mix(c, Color::White(), 0.5f).WithAlpha(0.8f), true);
        break;
    }
}

} // namespace

// Child order matters little here, since what covers what is decided by the sorting orders. The
// caller gets the root, already placed under parent.
GameObject* BackgroundBuilder::Build(const ArenaLayout& layout, Transform* parent) {
    BuildScope scope;
    GameObject* root = GameObject::Create("background " + layout.id, parent);
    const BackgroundDesc& bg = layout.background;
    AddSky(root, bg);
    AddCelestial(root, bg);
    for (size_t i = 0; i < bg.layers.size(); ++i) {
        // Works on a copy, because the base is moved into the background's own space and the
        // layout has to stay in world space.
        BackgroundLayer layer = bg.layers[i];
        layer.base -= kViewCentre.y;
        GameObject* go = GameObject::Create("layer " + std::to_string(i), root->transform());
        auto* drift = go->AddComponent<Parralax>();
        drift->Speed = layer.speed;
        // The camera's starting place, so the first step does not jump.
        drift->ActualCamPos = kViewCentre;
        auto* r = go->AddComponent<SceneryRenderer>();
        r->sortingLayerOrder = ArenaSorting::kBackground;
        // Layers sit four apart, at 10, 14, 18 and so on, which makes room for the shimmer strips
        // that sea and fog add at order + 1. They stay above their own layer and below the next.
        int order = 10 + static_cast<int>(i) * 4;
        r->sortingOrder = order;
        BackgroundLayers::Draw(r, go, layer, order);
    }
    return root;
}

GameObject* BackgroundBuilder::Build(int index, Transform* parent) {
    const ArenaLayout* layout = ArenaCatalog::Get(index);
    return layout ? Build(*layout, parent) : nullptr;
}

void BackgroundBuilder::BuildAll(Transform* randomBackgroundsObject) {
    BuildScope scope;
    for (int i = 0; i < ArenaCatalog::Count(); ++i) {
        GameObject* background = Build(i, randomBackgroundsObject);
        // Arena 0 is left active, so one background shows before a match picks another.
        if (background && i > 0) background->SetActive(false);
    }
}

} // namespace vf
