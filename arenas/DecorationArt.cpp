#include "arenas/DecorationArt.h"

#include <cmath>
#include <string>
#include <tuple>

#include "arenas/ArenaMaterials.h"
#include "arenas/ArenaSorting.h"
#include "arenas/SceneryRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/graphics/ParticleSystem.h"

namespace vf::DecorationArt {
namespace {

constexpr float kLine = 0.08f;

Color Hex(const char* text) {
    Color c;
    Color::FromHex(text, c);
    return c;
}

// Outlined helpers: fill first, ink on top.
struct Pen {
    SceneryRenderer* r;
    void Poly(std::vector<Vector2> points, Color fill) {
        r->AddPolygon(points, fill);
        r->AddLine(std::move(points), kLine, kInk, true);
    }
    void Box(Vector2 min, Vector2 max, Color fill) { Poly({min, {max.x, min.y}, max, {min.x, max.y}}, fill); }
    void Circle(Vector2 c, float radius, Color fill) {
        r->AddCircle(c, radius + kLine * 0.5f, kInk);
        r->AddCircle(c, radius - kLine * 0.5f, fill);
    }
    void Ellipse(Vector2 c, Vector2 radii, Color fill) {
        r->AddEllipse(c, radii + Vector2{kLine * 0.5f, kLine * 0.5f}, kInk);
        r->AddEllipse(c, radii - Vector2{kLine * 0.5f, kLine * 0.5f}, fill);
    }
    void Stick(Vector2 a, Vector2 b, float radius, Color fill) {
        r->AddCapsule(a, b, radius + kLine * 0.5f, kInk);
        r->AddCapsule(a, b, radius - kLine * 0.5f, fill);
    }
};

std::vector<Vector2> Blob(Vector2 c, Vector2 radii, int points, RandomSource& rng, float roughness) {
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        float k = 1 + rng.Range(-roughness, roughness);
        out.push_back({c.x + std::cos(a) * radii.x * k, c.y + std::sin(a) * radii.y * k});
    }
    return out;
}

void Flame(GameObject* parent, Vector2 at, float size, int order) {
    GameObject* go = GameObject::Create("flame", parent->transform());
    go->transform()->SetLocalPosition(at);
    auto* p = go->AddComponent<ParticleSystem>();
    p->sortingLayerOrder = ArenaSorting::kBackDecorations;
    p->sortingOrder = order + 1;
    p->shape = {EmitterShape::Cone, 0.12f * size, 12, ConeAxis::Up};
    p->startSpeed = {0.8f * size, 1.6f * size};
    p->startLifetime = {0.25f, 0.5f};
    p->startSize = {0.25f * size, 0.45f * size};
    p->endSizeFactor = 0.2f;
    p->startColorChoices = {Hex("#ffd23c"), Hex("#ff9a2a"), Hex("#fff0a0")};
    p->endColor = Hex("#ff3a10").WithAlpha(0);
    p->emissionRate = 28;
    p->simulationSpace = SimulationSpace::Local;
}

void Draw(GameObject* go, Pen& pen, const Decoration& d, RandomSource& rng, int order) {
    SceneryRenderer* r = pen.r;
    auto tint = [&](const char* fallback) { return d.color ? *d.color : Hex(fallback); };
    switch (d.type) {
    case DecorationType::Rock: {
        Color c = tint("#8a8f9c");
        auto blob = Blob({0, 0.35f}, {0.7f, 0.45f}, 9, rng, 0.18f);
        for (Vector2& p : blob) p.y = std::max(p.y, 0.0f);
        pen.Poly(blob, c);
        r->AddEllipse({-0.2f, 0.55f}, {0.25f, 0.1f}, Mix(c, Color::White(), 0.35f));
        break;
    }
    case DecorationType::Bush: {
        Color c = tint("#3e9a3a");
        for (auto [x, y, s] : {std::tuple{-0.6f, 0.45f, 0.55f}, {0.55f, 0.45f, 0.55f}, {0.0f, 0.7f, 0.75f}})
            pen.Circle({x, y}, s, c);
        r->AddCircle({-0.15f, 0.95f}, 0.22f, Mix(c, Color::White(), 0.3f));
        break;
    }
    case DecorationType::Grass: {
        Color c = tint("#4aa830");
        for (int i = 0; i < 7; ++i) {
            float x = -0.5f + static_cast<float>(i) * 0.16f;
            float h = rng.Range(0.35f, 0.8f);
            r->AddPolygon({{x - 0.07f, 0}, {x + 0.07f, 0}, {x + rng.Range(-0.2f, 0.2f), h}},
                          i % 2 ? c : Mix(c, Color::White(), 0.25f));
        }
        break;
    }
    case DecorationType::Flower: {
        Color c = tint("#ff6fa8");
        r->AddLine({{0, 0}, {0.05f, 0.8f}}, 0.07f, Hex("#3e8a2a"));
        r->AddEllipse({0.18f, 0.35f}, {0.18f, 0.07f}, Hex("#4aa830"));
        for (int i = 0; i < 5; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / 5;
            pen.Circle({0.05f + std::cos(a) * 0.16f, 0.85f + std::sin(a) * 0.16f}, 0.12f, c);
        }
        pen.Circle({0.05f, 0.85f}, 0.09f, Hex("#ffd23c"));
        break;
    }
    case DecorationType::Tree: {
        Color c = tint("#3c9440");
        pen.Poly({{-0.35f, 0}, {0.35f, 0}, {0.22f, 3.2f}, {-0.22f, 3.2f}}, Hex("#7a5234"));
        pen.Stick({0.1f, 2.4f}, {0.9f, 3.2f}, 0.12f, Hex("#7a5234"));
        for (auto [x, y, s] : {std::tuple{-1.1f, 3.6f, 1.1f}, {1.1f, 3.7f, 1.1f}, {0.0f, 4.6f, 1.4f}, {-0.4f, 3.4f, 1.0f}})
            pen.Circle({x, y}, s, c);
        r->AddCircle({-0.35f, 5.0f}, 0.5f, Mix(c, Color::White(), 0.25f));
        r->AddCircle({0.9f, 4.0f}, 0.4f, Mix(c, Color::White(), 0.18f));
        break;
    }
    case DecorationType::Pine: {
        Color c = tint("#2e7a4e");
        pen.Box({-0.25f, 0}, {0.25f, 1.0f}, Hex("#6a4428"));
        for (int i = 0; i < 3; ++i) {
            float y = 0.8f + static_cast<float>(i) * 1.3f, w = 1.6f - static_cast<float>(i) * 0.4f;
            pen.Poly({{-w, y}, {w, y}, {0, y + 2.0f}}, i % 2 ? Mix(c, Color::White(), 0.12f) : c);
        }
        break;
    }
    case DecorationType::Palm: {
        Color trunk = Hex("#b08050"), leaf = tint("#3aa84a");
        std::vector<Vector2> bend;
        for (int i = 0; i <= 6; ++i) {
            float t = static_cast<float>(i) / 6;
            bend.push_back({std::sin(t * 1.4f) * 0.9f, t * 5.0f});
        }
        r->AddLine(bend, 0.5f, kInk, false, 0.36f);
        r->AddLine(bend, 0.38f, trunk, false, 0.24f);
        for (size_t i = 1; i + 1 < bend.size(); ++i) r->AddLine({bend[i] + Vector2{-0.18f, 0}, bend[i] + Vector2{0.18f, 0.05f}}, 0.05f, Shade(trunk, 0.7f));
        Vector2 crown = bend.back();
        for (float a : {20.0f, 60.0f, 120.0f, 160.0f, 200.0f, -20.0f}) {
            float rad = a * kDeg2Rad;
            Vector2 tip = crown + Vector2{std::cos(rad) * 2.2f, std::sin(rad) * 1.0f - 0.6f};
            Vector2 mid = (crown + tip) * 0.5f + Vector2{0, 0.5f};
            pen.Poly({crown, mid + Vector2{0, 0.25f}, tip, mid - Vector2{0, 0.15f}}, leaf);
        }
        pen.Circle(crown + Vector2{0.2f, -0.3f}, 0.22f, Hex("#6a4428"));
        pen.Circle(crown + Vector2{-0.2f, -0.35f}, 0.2f, Hex("#6a4428"));
        break;
    }
    case DecorationType::Cactus: {
        Color c = tint("#4aa85a");
        pen.Stick({0, 0}, {0, 2.6f}, 0.35f, c);
        pen.Stick({0.35f, 1.2f}, {0.85f, 1.2f}, 0.2f, c);
        pen.Stick({0.85f, 1.2f}, {0.85f, 2.0f}, 0.2f, c);
        pen.Stick({-0.35f, 1.6f}, {-0.75f, 1.6f}, 0.18f, c);
        pen.Stick({-0.75f, 1.6f}, {-0.75f, 2.2f}, 0.18f, c);
        r->AddLine({{0.1f, 0.3f}, {0.1f, 2.6f}}, 0.06f, Mix(c, Color::White(), 0.3f));
        break;
    }
    case DecorationType::Lamp: {
        Color light = tint("#ffe08a");
        pen.Box({-0.3f, 0}, {0.3f, 0.3f}, Hex("#3a3f4c"));
        pen.Box({-0.1f, 0.3f}, {0.1f, 4.6f}, Hex("#4a5060"));
        pen.Stick({0, 4.6f}, {0.9f, 4.8f}, 0.08f, Hex("#4a5060"));
        pen.Poly({{0.55f, 4.75f}, {1.25f, 4.75f}, {1.1f, 4.45f}, {0.7f, 4.45f}}, Hex("#2b2f3d"));
        r->AddGlow({0.9f, 4.3f}, 1.6f, light.WithAlpha(0.35f));
        r->AddEllipse({0.9f, 4.42f}, {0.22f, 0.1f}, light);
        break;
    }
    case DecorationType::Torch: {
        pen.Poly({{-0.12f, 0}, {0.12f, 0}, {0.2f, 1.6f}, {-0.2f, 1.6f}}, Hex("#6a4428"));
        pen.Poly({{-0.3f, 1.6f}, {0.3f, 1.6f}, {0.22f, 1.9f}, {-0.22f, 1.9f}}, Hex("#4a4f5c"));
        r->AddGlow({0, 2.2f}, 1.4f, Hex("#ff9a2a").WithAlpha(0.3f));
        Flame(go, {0, 1.9f}, 1, order);
        break;
    }
    case DecorationType::Lantern: {
        Color light = tint("#ffb040");
        r->AddLine({{0, 2.6f}, {0, 1.6f}}, 0.05f, kInk);
        r->AddGlow({0, 1.1f}, 1.3f, light.WithAlpha(0.3f));
        pen.Ellipse({0, 1.1f}, {0.38f, 0.5f}, light);
        pen.Box({-0.2f, 1.55f}, {0.2f, 1.68f}, Hex("#2b2f3d"));
        pen.Box({-0.2f, 0.52f}, {0.2f, 0.65f}, Hex("#2b2f3d"));
        r->AddLine({{0, 0.65f}, {0, 1.55f}}, 0.04f, Shade(light, 0.7f));
        break;
    }
    case DecorationType::Flag: {
        Color c = tint("#e8423c");
        pen.Box({-0.07f, 0}, {0.07f, 4.5f}, Hex("#c8c8d0"));
        pen.Circle({0, 4.6f}, 0.14f, Hex("#ffd23c"));
        pen.Poly({{0.07f, 4.3f}, {1.9f, 4.0f}, {1.5f, 3.6f}, {1.95f, 3.2f}, {0.07f, 3.2f}}, c);
        r->AddLine({{0.4f, 3.9f}, {1.2f, 3.8f}}, 0.08f, Mix(c, Color::White(), 0.35f));
        break;
    }
    case DecorationType::Banner: {
        Color c = tint("#3a5ad8");
        pen.Stick({-0.9f, 3.2f}, {0.9f, 3.2f}, 0.07f, Hex("#6a4428"));
        pen.Poly({{-0.7f, 3.15f}, {0.7f, 3.15f}, {0.7f, 0.6f}, {0, 0.9f}, {-0.7f, 0.6f}}, c);
        r->AddCircle({0, 2.2f}, 0.35f, Hex("#ffd23c"));
        r->AddLine({{-0.6f, 2.9f}, {0.6f, 2.9f}}, 0.06f, Hex("#ffd23c"));
        break;
    }
    case DecorationType::Crate: {
        Color c = tint("#b07a40");
        pen.Box({-0.6f, 0}, {0.6f, 1.2f}, c);
        r->AddLine({{-0.45f, 0.15f}, {0.45f, 1.05f}}, 0.12f, Shade(c, 0.7f));
        r->AddLine({{-0.45f, 0.15f}, {0.45f, 0.15f}, {0.45f, 1.05f}, {-0.45f, 1.05f}}, 0.1f, Shade(c, 0.7f), true);
        break;
    }
    case DecorationType::Barrel: {
        Color c = tint("#9a6a3a");
        pen.Poly({{-0.45f, 0}, {0.45f, 0}, {0.55f, 0.7f}, {0.45f, 1.4f}, {-0.45f, 1.4f}, {-0.55f, 0.7f}}, c);
        for (float y : {0.3f, 1.1f}) r->AddLine({{-0.5f, y}, {0.5f, y}}, 0.1f, Hex("#4a4f5c"));
        r->AddLine({{-0.2f, 0.1f}, {-0.25f, 1.3f}}, 0.06f, Mix(c, Color::White(), 0.25f));
        break;
    }
    case DecorationType::Pipe: {
        Color c = tint("#5e8a6e");
        pen.Box({-0.35f, 0}, {0.35f, 6.0f}, c);
        for (float y : {0.8f, 3.0f, 5.2f}) pen.Box({-0.48f, y}, {0.48f, y + 0.35f}, Shade(c, 0.8f));
        r->AddLine({{-0.15f, 0.1f}, {-0.15f, 5.9f}}, 0.08f, Mix(c, Color::White(), 0.3f));
        pen.Stick({0.35f, 4.2f}, {1.6f, 4.2f}, 0.22f, c);
        break;
    }
    case DecorationType::Neon: {
        Color c = tint("#ff4ad8");
        pen.Box({-0.05f, 0}, {0.05f, 3.0f}, Hex("#2b2f3d"));
        pen.Box({-1.3f, 3.0f}, {1.3f, 4.4f}, Hex("#1a1c28"));
        r->AddGlow({0, 3.7f}, 2.0f, c.WithAlpha(0.25f));
        // A heart and a star: signs that read the same mirrored.
        std::vector<Vector2> heart;
        for (int i = 0; i <= 24; ++i) {
            float t = 2 * kPi * static_cast<float>(i) / 24;
            float hx = 16 * std::pow(std::sin(t), 3.0f);
            float hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            heart.push_back({-0.55f + hx * 0.028f, 3.72f + hy * 0.028f});
        }
        r->AddLine(heart, 0.1f, c, true);
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5;
            float rad = i % 2 ? 0.18f : 0.42f;
            star.push_back({0.6f + std::cos(a) * rad, 3.7f + std::sin(a) * rad});
        }
        r->AddLine(star, 0.1f, Mix(c, Color::White(), 0.3f), true);
        break;
    }
    case DecorationType::Fence: {
        Color c = tint("#c8a070");
        for (float x : {-1.2f, 0.0f, 1.2f}) pen.Poly({{x - 0.12f, 0}, {x + 0.12f, 0}, {x + 0.12f, 1.2f}, {x, 1.4f}, {x - 0.12f, 1.2f}}, c);
        pen.Box({-1.5f, 0.45f}, {1.5f, 0.62f}, c);
        pen.Box({-1.5f, 0.9f}, {1.5f, 1.07f}, c);
        break;
    }
    case DecorationType::Column: {
        Color c = tint("#e6e0d4");
        pen.Box({-0.8f, 0}, {0.8f, 0.4f}, Shade(c, 0.9f));
        pen.Box({-0.55f, 0.4f}, {0.55f, 5.6f}, c);
        for (float x : {-0.25f, 0.05f, 0.3f}) r->AddLine({{x, 0.5f}, {x, 5.5f}}, 0.06f, Shade(c, 0.8f));
        pen.Box({-0.85f, 5.6f}, {0.85f, 6.0f}, Shade(c, 0.9f));
        break;
    }
    case DecorationType::Crystal: {
        Color c = tint("#6ae0ff");
        r->AddGlow({0, 0.8f}, 1.4f, c.WithAlpha(0.25f));
        pen.Poly({{-0.3f, 0}, {0.3f, 0}, {0.35f, 1.2f}, {0, 1.8f}, {-0.35f, 1.2f}}, c);
        pen.Poly({{0.2f, 0}, {0.7f, 0}, {0.8f, 0.7f}, {0.55f, 1.1f}, {0.3f, 0.7f}}, Shade(c, 0.8f));
        r->AddLine({{-0.1f, 0.2f}, {-0.15f, 1.3f}}, 0.07f, Mix(c, Color::White(), 0.6f));
        break;
    }
    case DecorationType::Mushroom: {
        Color c = tint("#e8423c");
        pen.Box({-0.15f, 0}, {0.15f, 0.7f}, Hex("#f4ead8"));
        std::vector<Vector2> cap;
        for (int i = 0; i <= 12; ++i) {
            float a = kPi * static_cast<float>(i) / 12;
            cap.push_back({std::cos(a) * 0.6f, 0.65f + std::sin(a) * 0.5f});
        }
        pen.Poly(cap, c);
        r->AddCircle({-0.2f, 0.95f}, 0.1f, Color::White());
        r->AddCircle({0.22f, 0.85f}, 0.08f, Color::White());
        break;
    }
    case DecorationType::DeadTree: {
        Color c = tint("#4a3c34");
        pen.Poly({{-0.35f, 0}, {0.35f, 0}, {0.15f, 3.5f}, {-0.15f, 3.5f}}, c);
        pen.Stick({0, 2.2f}, {1.2f, 3.4f}, 0.1f, c);
        pen.Stick({1.2f, 3.4f}, {1.5f, 4.0f}, 0.06f, c);
        pen.Stick({0, 2.8f}, {-1.0f, 3.9f}, 0.09f, c);
        pen.Stick({0, 3.4f}, {0.2f, 4.4f}, 0.08f, c);
        break;
    }
    case DecorationType::Reeds: {
        Color c = tint("#6e8a3a");
        for (int i = 0; i < 5; ++i) {
            float x = -0.4f + static_cast<float>(i) * 0.2f, h = rng.Range(1.0f, 1.8f);
            r->AddLine({{x, 0}, {x + rng.Range(-0.15f, 0.15f), h}}, 0.07f, c);
            if (i % 2 == 0) r->AddCapsule({x, h - 0.1f}, {x, h - 0.45f}, 0.08f, Hex("#6a4428"));
        }
        break;
    }
    case DecorationType::Vent: {
        Color c = tint("#9aa6b8");
        pen.Box({-0.9f, 0}, {0.9f, 1.2f}, c);
        pen.Circle({-0.2f, 0.6f}, 0.42f, Shade(c, 0.6f));
        for (int i = 0; i < 3; ++i) {
            float a = static_cast<float>(i) * 2.1f;
            r->AddLine({{-0.2f, 0.6f}, {-0.2f + std::cos(a) * 0.38f, 0.6f + std::sin(a) * 0.38f}}, 0.08f, Shade(c, 0.9f));
        }
        for (float y : {0.3f, 0.55f, 0.8f}) r->AddLine({{0.4f, y}, {0.75f, y}}, 0.06f, Shade(c, 0.6f));
        break;
    }
    case DecorationType::Antenna: {
        Color c = tint("#9aa6b8");
        r->AddLine({{-0.6f, 0}, {0, 4.0f}, {0.6f, 0}}, 0.09f, c);
        r->AddLine({{0, 0}, {0, 4.6f}}, 0.1f, c);
        for (float y : {1.2f, 2.2f, 3.2f}) r->AddLine({{-0.45f, y}, {0.45f, y}}, 0.07f, c);
        r->AddGlow({0, 4.7f}, 0.5f, Hex("#ff3a3a").WithAlpha(0.5f));
        r->AddCircle({0, 4.7f}, 0.12f, Hex("#ff5a5a"));
        break;
    }
    case DecorationType::Umbrella: {
        Color c = tint("#ff5a5a");
        r->AddLine({{0, 0}, {0.15f, 2.8f}}, 0.1f, Hex("#f4ead8"));
        std::vector<Vector2> canopy;
        for (int i = 0; i <= 10; ++i) {
            float a = kPi * static_cast<float>(i) / 10;
            canopy.push_back({0.15f + std::cos(a) * 1.6f, 2.5f + std::sin(a) * 0.8f});
        }
        pen.Poly(canopy, c);
        for (float x : {-0.85f, 0.15f, 1.15f}) r->AddPolygon({{x - 0.25f, 2.52f}, {x + 0.25f, 2.52f}, {0.15f, 3.28f}}, Color::White().WithAlpha(0.8f));
        break;
    }
    case DecorationType::Gear: {
        Color c = tint("#8a7a5a");
        for (int i = 0; i < 8; ++i) {
            float a = static_cast<float>(i) * kPi / 4;
            Vector2 dir{std::cos(a), std::sin(a)};
            pen.Stick(Vector2{0, 1.2f} + dir * 0.8f, Vector2{0, 1.2f} + dir * 1.15f, 0.18f, c);
        }
        pen.Circle({0, 1.2f}, 0.95f, c);
        pen.Circle({0, 1.2f}, 0.3f, Shade(c, 0.6f));
        break;
    }
    case DecorationType::Monitor: {
        Color c = tint("#3ce8c0");
        pen.Box({-0.15f, 0}, {0.15f, 0.8f}, Hex("#4a5060"));
        pen.Box({-1.1f, 0.8f}, {1.1f, 2.3f}, Hex("#2b2f3d"));
        r->AddPolygon({{-0.95f, 0.95f}, {0.95f, 0.95f}, {0.95f, 2.15f}, {-0.95f, 2.15f}}, Shade(c, 0.35f));
        r->AddLine({{-0.8f, 1.4f}, {-0.4f, 1.8f}, {0, 1.2f}, {0.4f, 1.9f}, {0.8f, 1.5f}}, 0.08f, c);
        r->AddGlow({0, 1.55f}, 1.4f, c.WithAlpha(0.12f));
        break;
    }
    case DecorationType::Tank: {
        Color c = tint("#6ae0ff");
        pen.Box({-0.6f, 0}, {0.6f, 0.35f}, Hex("#4a5060"));
        pen.Box({-0.6f, 2.75f}, {0.6f, 3.1f}, Hex("#4a5060"));
        r->AddPolygon({{-0.5f, 0.35f}, {0.5f, 0.35f}, {0.5f, 2.75f}, {-0.5f, 2.75f}}, c.WithAlpha(0.45f));
        r->AddPolygon({{-0.5f, 0.35f}, {0.5f, 0.35f}, {0.5f, 1.9f}, {-0.5f, 1.9f}}, c.WithAlpha(0.6f));
        for (float y : {0.8f, 1.3f, 1.6f}) r->AddCircle({rng.Range(-0.3f, 0.3f), y}, 0.08f, Color::White().WithAlpha(0.7f));
        r->AddLine({{-0.5f, 0.35f}, {-0.5f, 2.75f}, {0.5f, 2.75f}, {0.5f, 0.35f}}, kLine, kInk);
        r->AddLine({{-0.3f, 0.5f}, {-0.3f, 2.6f}}, 0.06f, Color::White().WithAlpha(0.5f));
        break;
    }
    case DecorationType::Chain: {
        Color c = tint("#9aa0ac");
        for (int i = 0; i < 8; ++i) {
            float y = static_cast<float>(i) * 0.45f;
            if (i % 2) pen.Ellipse({0, y}, {0.08f, 0.25f}, c);
            else r->AddRing({0, y}, 0.2f, 0.08f, c);
        }
        break;
    }
    case DecorationType::Statue: {
        Color c = tint("#b8b0a0");
        pen.Box({-0.9f, 0}, {0.9f, 1.0f}, Shade(c, 0.85f));
        pen.Stick({0, 1.3f}, {0, 2.6f}, 0.35f, c);
        pen.Circle({0, 3.2f}, 0.45f, c);
        pen.Stick({0.3f, 2.3f}, {0.9f, 3.3f}, 0.14f, c);
        pen.Stick({-0.3f, 2.3f}, {-0.7f, 1.6f}, 0.14f, c);
        pen.Stick({-0.25f, 1.0f}, {-0.2f, 1.5f}, 0.16f, c);
        pen.Stick({0.25f, 1.0f}, {0.2f, 1.5f}, 0.16f, c);
        break;
    }
    case DecorationType::Skull: {
        Color c = tint("#efe6d0");
        pen.Circle({0, 0.45f}, 0.42f, c);
        pen.Box({-0.22f, 0}, {0.22f, 0.25f}, c);
        r->AddCircle({-0.15f, 0.48f}, 0.11f, kInk);
        r->AddCircle({0.15f, 0.48f}, 0.11f, kInk);
        break;
    }
    case DecorationType::Coral: {
        Color c = tint("#ff7a8a");
        pen.Stick({0, 0}, {0, 1.1f}, 0.14f, c);
        pen.Stick({0, 0.5f}, {0.5f, 1.0f}, 0.11f, c);
        pen.Stick({0.5f, 1.0f}, {0.5f, 1.4f}, 0.1f, c);
        pen.Stick({0, 0.7f}, {-0.45f, 1.2f}, 0.1f, c);
        break;
    }
    case DecorationType::Shell: {
        Color c = tint("#ffc8a8");
        std::vector<Vector2> fan;
        fan.push_back({0, 0.05f});
        for (int i = 0; i <= 8; ++i) {
            float a = kPi * static_cast<float>(i) / 8;
            fan.push_back({std::cos(a) * 0.4f, 0.05f + std::sin(a) * 0.38f});
        }
        pen.Poly(fan, c);
        for (int i = 1; i < 4; ++i) {
            float a = kPi * static_cast<float>(i) / 4;
            r->AddLine({{0, 0.08f}, {std::cos(a) * 0.34f, 0.08f + std::sin(a) * 0.32f}}, 0.04f, Shade(c, 0.75f));
        }
        break;
    }
    }
}

} // namespace

GameObject* Build(GameObject* parent, const Decoration& decoration, int seed) {
    GameObject* go = GameObject::Create("decoration " + std::to_string(seed), parent->transform());
    go->transform()->SetPosition(decoration.position);
    float sx = decoration.flip ? -decoration.scale : decoration.scale;
    go->transform()->SetLocalScale({sx, decoration.scale, 1});
    auto* r = go->AddComponent<SceneryRenderer>();
    r->sortingLayerOrder = decoration.front ? ArenaSorting::kFrontDecorations : ArenaSorting::kBackDecorations;
    r->sortingOrder = seed * 2;
    RandomSource rng(static_cast<uint64_t>(seed) * 104729u + 17u);
    Pen pen{r};
    Draw(go, pen, decoration, rng, r->sortingOrder);
    return go;
}

} // namespace vf::DecorationArt
