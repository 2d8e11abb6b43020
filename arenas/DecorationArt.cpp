/*
 * Builds one decoration as a child object with a renderer and fills it with flat vector shapes.
 * Build places and scales the object, seeds a random source and packs both into a Ctx, which Draw
 * hands to the painter for the decoration's type. Painters work in local units around an origin at
 * the foot of the shape, with y going up, so position, size and mirroring come from the transform
 * alone. Later shapes cover earlier ones, so the order of calls inside a painter is part of the
 * picture. Random draws come from the decoration's own source, so adding or reordering them
 * changes how that painter's existing seeds look but leaves other decorations alone.
 */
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

// Ink thickness in local units, so outlines grow and shrink with the decoration's scale.
constexpr float kLine = 0.08f;

Color Hex(const char* text) {
    Color c;
    Color::FromHex(text, c);
    return c;
}

// Outlined helpers: fill first, ink on top.
struct Pen {
    SceneryRenderer* r;
    // The outline is stroked from the same points as the fill. The move has to stay in the second
    // call, because points can't be relied on afterwards.
    void Poly(std::vector<Vector2> points, Color fill) {
        r->AddPolygon(points, fill);
        r->AddLine(std::move(points), kLine, kInk, true);
    }
    void Box(Vector2 min, Vector2 max, Color fill) { Poly({min, {max.x, min.y}, max, {min.x, max.y}}, fill); }
    // The ink is a larger disc under a smaller fill, which leaves a rim kLine wide centred on the
    // nominal radius: 0.12 gives ink to 0.16 and fill to 0.08. The radius must stay above 0.04 or
    // no fill remains; Ellipse and Stick follow the same rule.
    void Circle(Vector2 c, float radius, Color fill) {
        r->AddCircle(c, radius + kLine * 0.5f, kInk);
        r->AddCircle(c, radius - kLine * 0.5f, fill);
    }
    void Ellipse(Vector2 c, Vector2 radii, Color fill) {
        r->AddEllipse(c, radii + Vector2{kLine * 0.5f, kLine * 0.5f}, kInk);
        r->AddEllipse(c, radii - Vector2{kLine * 0.5f, kLine * 0.5f}, fill);
    }
    // The thinnest use is a DeadTree twig of radius 0.06, which keeps a fill radius of just 0.02
    // inside 0.10 of ink.
    void Stick(Vector2 a, Vector2 b, float radius, Color fill) {
        r->AddCapsule(a, b, radius + kLine * 0.5f, kInk);
        r->AddCapsule(a, b, radius - kLine * 0.5f, fill);
    }
};

// Spaces points evenly by angle round an ellipse and pushes each one in or out along its own ray.
// One factor serves both axes, so the outline keeps its angular order and can't cross itself while
// roughness stays below 1. It takes one random draw per point.
std::vector<Vector2> Blob(Vector2 c, Vector2 radii, int points, RandomSource& rng, float roughness) {
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        float k = 1 + rng.Range(-roughness, roughness);
        out.push_back({c.x + std::cos(a) * radii.x * k, c.y + std::sin(a) * radii.y * k});
    }
    return out;
}

// Hangs a particle emitter on a child of the decoration, so it inherits the decoration's position,
// scale and flip. Size stretches the cone, speed and particles, but not the lifetime or rate: at
// 28 a second living at most 0.5 s, about 14 are alive at the peak.
void Flame(GameObject* parent, Vector2 at, float size, int order) {
    GameObject* go = GameObject::Create("flame", parent->transform());
    go->transform()->SetLocalPosition(at);
    auto* p = go->AddComponent<ParticleSystem>();
    p->sortingLayerOrder = ArenaSorting::kBackDecorations;
    // One above the decoration's own order, the odd slot that Build leaves free by numbering in
    // twos.
    p->sortingOrder = order + 1;
    p->shape = {EmitterShape::Cone, 0.12f * size, 12, ConeAxis::Up};
    p->startSpeed = {0.8f * size, 1.6f * size};
    p->startLifetime = {0.25f, 0.5f};
    p->startSize = {0.25f * size, 0.45f * size};
    p->endSizeFactor = 0.2f;
    p->startColorChoices = {Hex("#ffd23c"), Hex("#ff9a2a"), Hex("#fff0a0")};
    // The end colour has zero alpha, so particles fade out while reddening instead of vanishing
    // abruptly.
    p->endColor = Hex("#ff3a10").WithAlpha(0);
    p->emissionRate = 28;
    p->simulationSpace = SimulationSpace::Local;
}

// What every painter gets: the outlined pen and its renderer, the decoration's own random source,
// and the object and draw order that flames hang from.
struct Ctx {
    // Build fills these fields by position, so their order must match its initialiser.
    Pen pen;
    SceneryRenderer* r;
    RandomSource rng;
    // A reference to the caller's decoration, valid because painting finishes before Build
    // returns.
    const Decoration& d;
    GameObject* go;
    int order;
    // The decoration's colour if the arena gives one, else the kind's own.
    Color Tint(const char* fallback) const { return d.color ? *d.color : Hex(fallback); }
};

void Rock(Ctx& k) {
    Color c = k.Tint("#8a8f9c");
    auto blob = Blob({0, 0.35f}, {0.7f, 0.45f}, 9, k.rng, 0.18f);
    // Flattens the underside so the rock sits on the ground. The point at 280 degrees has a
    // nominal y of 0.35 - 0.45 * 0.985, about -0.09, and is raised to 0.
    for (Vector2& p : blob) p.y = std::max(p.y, 0.0f);
    k.pen.Poly(blob, c);
    k.r->AddEllipse({-0.2f, 0.55f}, {0.25f, 0.1f}, Mix(c, Color::White(), 0.35f));
}

void Bush(Ctx& k) {
    Color c = k.Tint("#3e9a3a");
    // The first element names std::tuple so that the list's type can be deduced; the plain braces
    // after it convert to that type. The large middle circle comes last to overlap both sides.
    for (auto [x, y, s] : {std::tuple{-0.6f, 0.45f, 0.55f}, {0.55f, 0.45f, 0.55f}, {0.0f, 0.7f, 0.75f}})
        k.pen.Circle({x, y}, s, c);
    k.r->AddCircle({-0.15f, 0.95f}, 0.22f, Mix(c, Color::White(), 0.3f));
}

void Grass(Ctx& k) {
    Color c = k.Tint("#4aa830");
    for (int i = 0; i < 7; ++i) {
        float x = -0.5f + static_cast<float>(i) * 0.16f;
        // Height is drawn before the tip's sideways lean, two draws per blade. Swapping them would
        // reshape the grass for existing seeds.
        float h = k.rng.Range(0.35f, 0.8f);
        k.r->AddPolygon({{x - 0.07f, 0}, {x + 0.07f, 0}, {x + k.rng.Range(-0.2f, 0.2f), h}},
                        i % 2 ? c : Mix(c, Color::White(), 0.25f));
    }
}

void Flower(Ctx& k) {
    Color c = k.Tint("#ff6fa8");
    k.r->AddLine({{0, 0}, {0.05f, 0.8f}}, 0.07f, Hex("#3e8a2a"));
    k.r->AddEllipse({0.18f, 0.35f}, {0.18f, 0.07f}, Hex("#4aa830"));
    for (int i = 0; i < 5; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 5;
        // Petal centres sit 0.16 from the middle with radius 0.12, so neighbours overlap, and the
        // yellow centre drawn afterwards hides the small hole they leave.
        k.pen.Circle({0.05f + std::cos(a) * 0.16f, 0.85f + std::sin(a) * 0.16f}, 0.12f, c);
    }
    k.pen.Circle({0.05f, 0.85f}, 0.09f, Hex("#ffd23c"));
}

void Tree(Ctx& k) {
    Color c = k.Tint("#3c9440");
    k.pen.Poly({{-0.35f, 0}, {0.35f, 0}, {0.22f, 3.2f}, {-0.22f, 3.2f}}, Hex("#7a5234"));
    k.pen.Stick({0.1f, 2.4f}, {0.9f, 3.2f}, 0.12f, Hex("#7a5234"));
    // The foliage is drawn after the wood to hide the trunk's top and the branch's tip. The last
    // circle, low and near the middle, closes the space above the trunk.
    for (auto [x, y, s] : {std::tuple{-1.1f, 3.6f, 1.1f}, {1.1f, 3.7f, 1.1f}, {0.0f, 4.6f, 1.4f}, {-0.4f, 3.4f, 1.0f}})
        k.pen.Circle({x, y}, s, c);
    k.r->AddCircle({-0.35f, 5.0f}, 0.5f, Mix(c, Color::White(), 0.25f));
    k.r->AddCircle({0.9f, 4.0f}, 0.4f, Mix(c, Color::White(), 0.18f));
}

void Pine(Ctx& k) {
    Color c = k.Tint("#2e7a4e");
    k.pen.Box({-0.25f, 0}, {0.25f, 1.0f}, Hex("#6a4428"));
    for (int i = 0; i < 3; ++i) {
        // Tiers start at 0.8, 2.1 and 3.4 and are 2.0 tall, so each upper one covers the top 0.7
        // of the one below. Half-widths shrink from 1.6 to 1.2 to 0.8.
        float y = 0.8f + static_cast<float>(i) * 1.3f, w = 1.6f - static_cast<float>(i) * 0.4f;
        k.pen.Poly({{-w, y}, {w, y}, {0, y + 2.0f}}, i % 2 ? Mix(c, Color::White(), 0.12f) : c);
    }
}

void Palm(Ctx& k) {
    Color trunk = Hex("#b08050"), leaf = k.Tint("#3aa84a");
    std::vector<Vector2> bend;
    for (int i = 0; i <= 6; ++i) {
        float t = static_cast<float>(i) / 6;
        // The sine's argument stops at 1.4, short of a quarter turn, so the trunk keeps leaning
        // right without curling back. Its top lands near (0.89, 5).
        bend.push_back({std::sin(t * 1.4f) * 0.9f, t * 5.0f});
    }
    // The outline is a wider stroke underneath, since Pen has no tapered shape. Both widths drop
    // by 0.14 towards the top, which keeps 0.06 of ink on each side all the way up.
    k.r->AddLine(bend, 0.5f, kInk, false, 0.36f);
    k.r->AddLine(bend, 0.38f, trunk, false, 0.24f);
    // Bark rings skip the two ends, giving five rings from seven points.
    for (size_t i = 1; i + 1 < bend.size(); ++i)
        k.r->AddLine({bend[i] + Vector2{-0.18f, 0}, bend[i] + Vector2{0.18f, 0.05f}}, 0.05f, Shade(trunk, 0.7f));
    Vector2 crown = bend.back();
    for (float a : {20.0f, 60.0f, 120.0f, 160.0f, 200.0f, -20.0f}) {
        float rad = a * kDeg2Rad;
        // The angles form mirrored pairs such as 20 and 160. Subtracting 0.6 makes the fronds
        // droop: at 20 degrees the tip is 2.07 across and 0.26 below the crown. Raising the
        // midpoint by 0.5 then arches the leaf, and the offsets around it give a thickness of 0.4.
        Vector2 tip = crown + Vector2{std::cos(rad) * 2.2f, std::sin(rad) * 1.0f - 0.6f};
        Vector2 mid = (crown + tip) * 0.5f + Vector2{0, 0.5f};
        k.pen.Poly({crown, mid + Vector2{0, 0.25f}, tip, mid - Vector2{0, 0.15f}}, leaf);
    }
    k.pen.Circle(crown + Vector2{0.2f, -0.3f}, 0.22f, Hex("#6a4428"));
    k.pen.Circle(crown + Vector2{-0.2f, -0.35f}, 0.2f, Hex("#6a4428"));
}

void Cactus(Ctx& k) {
    Color c = k.Tint("#4aa85a");
    k.pen.Stick({0, 0}, {0, 2.6f}, 0.35f, c);
    // Each arm is two sticks sharing an elbow point, where their round ends form the joint.
    k.pen.Stick({0.35f, 1.2f}, {0.85f, 1.2f}, 0.2f, c);
    k.pen.Stick({0.85f, 1.2f}, {0.85f, 2.0f}, 0.2f, c);
    k.pen.Stick({-0.35f, 1.6f}, {-0.75f, 1.6f}, 0.18f, c);
    k.pen.Stick({-0.75f, 1.6f}, {-0.75f, 2.2f}, 0.18f, c);
    k.r->AddLine({{0.1f, 0.3f}, {0.1f, 2.6f}}, 0.06f, Mix(c, Color::White(), 0.3f));
}

void Lamp(Ctx& k) {
    Color light = k.Tint("#ffe08a");
    k.pen.Box({-0.3f, 0}, {0.3f, 0.3f}, Hex("#3a3f4c"));
    k.pen.Box({-0.1f, 0.3f}, {0.1f, 4.6f}, Hex("#4a5060"));
    k.pen.Stick({0, 4.6f}, {0.9f, 4.8f}, 0.08f, Hex("#4a5060"));
    k.pen.Poly({{0.55f, 4.75f}, {1.25f, 4.75f}, {1.1f, 4.45f}, {0.7f, 4.45f}}, Hex("#2b2f3d"));
    // The glow goes over the housing but under the bulb, so it lights the metal without veiling
    // the bulb.
    k.r->AddGlow({0.9f, 4.3f}, 1.6f, light.WithAlpha(0.35f));
    k.r->AddEllipse({0.9f, 4.42f}, {0.22f, 0.1f}, light);
}

// This painter ignores the arena's colour, and is the one that uses the object and order in Ctx,
// to seat its flame on the rim of the bowl at y 1.9.
void Torch(Ctx& k) {
    k.pen.Poly({{-0.12f, 0}, {0.12f, 0}, {0.2f, 1.6f}, {-0.2f, 1.6f}}, Hex("#6a4428"));
    k.pen.Poly({{-0.3f, 1.6f}, {0.3f, 1.6f}, {0.22f, 1.9f}, {-0.22f, 1.9f}}, Hex("#4a4f5c"));
    k.r->AddGlow({0, 2.2f}, 1.4f, Hex("#ff9a2a").WithAlpha(0.3f));
    Flame(k.go, {0, 1.9f}, 1, k.order);
}

// A hanging shape: the cord runs up to 2.6 and nothing reaches down to y 0, so the decoration's
// position lies below the lantern.
void Lantern(Ctx& k) {
    Color light = k.Tint("#ffb040");
    k.r->AddLine({{0, 2.6f}, {0, 1.6f}}, 0.05f, kInk);
    k.r->AddGlow({0, 1.1f}, 1.3f, light.WithAlpha(0.3f));
    k.pen.Ellipse({0, 1.1f}, {0.38f, 0.5f}, light);
    k.pen.Box({-0.2f, 1.55f}, {0.2f, 1.68f}, Hex("#2b2f3d"));
    k.pen.Box({-0.2f, 0.52f}, {0.2f, 0.65f}, Hex("#2b2f3d"));
    k.r->AddLine({{0, 0.65f}, {0, 1.55f}}, 0.04f, Shade(light, 0.7f));
}

void Flag(Ctx& k) {
    Color c = k.Tint("#e8423c");
    k.pen.Box({-0.07f, 0}, {0.07f, 4.5f}, Hex("#c8c8d0"));
    k.pen.Circle({0, 4.6f}, 0.14f, Hex("#ffd23c"));
    // The notch at x 1.5 makes the outline concave, so the fill relies on AddPolygon coping with
    // that. Banner's cut hem needs the same.
    k.pen.Poly({{0.07f, 4.3f}, {1.9f, 4.0f}, {1.5f, 3.6f}, {1.95f, 3.2f}, {0.07f, 3.2f}}, c);
    k.r->AddLine({{0.4f, 3.9f}, {1.2f, 3.8f}}, 0.08f, Mix(c, Color::White(), 0.35f));
}

void Banner(Ctx& k) {
    Color c = k.Tint("#3a5ad8");
    k.pen.Stick({-0.9f, 3.2f}, {0.9f, 3.2f}, 0.07f, Hex("#6a4428"));
    k.pen.Poly({{-0.7f, 3.15f}, {0.7f, 3.15f}, {0.7f, 0.6f}, {0, 0.9f}, {-0.7f, 0.6f}}, c);
    k.r->AddCircle({0, 2.2f}, 0.35f, Hex("#ffd23c"));
    k.r->AddLine({{-0.6f, 2.9f}, {0.6f, 2.9f}}, 0.06f, Hex("#ffd23c"));
}

void Crate(Ctx& k) {
    Color c = k.Tint("#b07a40");
    k.pen.Box({-0.6f, 0}, {0.6f, 1.2f}, c);
    k.r->AddLine({{-0.45f, 0.15f}, {0.45f, 1.05f}}, 0.12f, Shade(c, 0.7f));
    // The frame follows the brace so that it covers the brace's ends in the corners.
    k.r->AddLine({{-0.45f, 0.15f}, {0.45f, 0.15f}, {0.45f, 1.05f}, {-0.45f, 1.05f}}, 0.1f, Shade(c, 0.7f), true);
}

void Barrel(Ctx& k) {
    Color c = k.Tint("#9a6a3a");
    k.pen.Poly({{-0.45f, 0}, {0.45f, 0}, {0.55f, 0.7f}, {0.45f, 1.4f}, {-0.45f, 1.4f}, {-0.55f, 0.7f}}, c);
    // The sides are about 0.493 from the centre at both hoop heights, so a half-length of 0.5 just
    // reaches the edges.
    for (float y : {0.3f, 1.1f}) k.r->AddLine({{-0.5f, y}, {0.5f, y}}, 0.1f, Hex("#4a4f5c"));
    k.r->AddLine({{-0.2f, 0.1f}, {-0.25f, 1.3f}}, 0.06f, Mix(c, Color::White(), 0.25f));
}

void Pipe(Ctx& k) {
    Color c = k.Tint("#5e8a6e");
    k.pen.Box({-0.35f, 0}, {0.35f, 6.0f}, c);
    for (float y : {0.8f, 3.0f, 5.2f}) k.pen.Box({-0.48f, y}, {0.48f, y + 0.35f}, Shade(c, 0.8f));
    k.r->AddLine({{-0.15f, 0.1f}, {-0.15f, 5.9f}}, 0.08f, Mix(c, Color::White(), 0.3f));
    k.pen.Stick({0.35f, 4.2f}, {1.6f, 4.2f}, 0.22f, c);
}

void Neon(Ctx& k) {
    Color c = k.Tint("#ff4ad8");
    k.pen.Box({-0.05f, 0}, {0.05f, 3.0f}, Hex("#2b2f3d"));
    k.pen.Box({-1.3f, 3.0f}, {1.3f, 4.4f}, Hex("#1a1c28"));
    k.r->AddGlow({0, 3.7f}, 2.0f, c.WithAlpha(0.25f));
    // A heart and a star: signs that read the same mirrored.
    std::vector<Vector2> heart;
    for (int i = 0; i <= 24; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / 24;
        // The exponent must stay a whole number: the sine is negative for half the loop, and a
        // fractional power of it would be NaN. An odd one also keeps the sign, which gives the
        // heart its left half.
        float hx = 16 * std::pow(std::sin(t), 3.0f);
        float hy = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve spans 16 units to each side, so 0.028 makes the heart about 0.9 wide, left of
        // centre on the board. Its lowest point, -17, lands at y 3.24, above the board's edge at
        // 3.0.
        heart.push_back({-0.55f + hx * 0.028f, 3.72f + hy * 0.028f});
    }
    k.r->AddLine(heart, 0.1f, c, true);
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees, alternating long and short radii, so ten
        // vertices make five tips.
        float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5;
        float rad = i % 2 ? 0.18f : 0.42f;
        star.push_back({0.6f + std::cos(a) * rad, 3.7f + std::sin(a) * rad});
    }
    k.r->AddLine(star, 0.1f, Mix(c, Color::White(), 0.3f), true);
}

void Fence(Ctx& k) {
    Color c = k.Tint("#c8a070");
    for (float x : {-1.2f, 0.0f, 1.2f})
        k.pen.Poly({{x - 0.12f, 0}, {x + 0.12f, 0}, {x + 0.12f, 1.2f}, {x, 1.4f}, {x - 0.12f, 1.2f}}, c);
    // Rails follow the pickets so that they cross in front of them.
    k.pen.Box({-1.5f, 0.45f}, {1.5f, 0.62f}, c);
    k.pen.Box({-1.5f, 0.9f}, {1.5f, 1.07f}, c);
}

void Column(Ctx& k) {
    Color c = k.Tint("#e6e0d4");
    k.pen.Box({-0.8f, 0}, {0.8f, 0.4f}, Shade(c, 0.9f));
    k.pen.Box({-0.55f, 0.4f}, {0.55f, 5.6f}, c);
    for (float x : {-0.25f, 0.05f, 0.3f}) k.r->AddLine({{x, 0.5f}, {x, 5.5f}}, 0.06f, Shade(c, 0.8f));
    k.pen.Box({-0.85f, 5.6f}, {0.85f, 6.0f}, Shade(c, 0.9f));
}

void Crystal(Ctx& k) {
    Color c = k.Tint("#6ae0ff");
    k.r->AddGlow({0, 0.8f}, 1.4f, c.WithAlpha(0.25f));
    k.pen.Poly({{-0.3f, 0}, {0.3f, 0}, {0.35f, 1.2f}, {0, 1.8f}, {-0.35f, 1.2f}}, c);
    // The shorter shard is drawn second to stand in front, and darker to separate it from the main
    // one.
    k.pen.Poly({{0.2f, 0}, {0.7f, 0}, {0.8f, 0.7f}, {0.55f, 1.1f}, {0.3f, 0.7f}}, Shade(c, 0.8f));
    k.r->AddLine({{-0.1f, 0.2f}, {-0.15f, 1.3f}}, 0.07f, Mix(c, Color::White(), 0.6f));
}

void Mushroom(Ctx& k) {
    Color c = k.Tint("#e8423c");
    k.pen.Box({-0.15f, 0}, {0.15f, 0.7f}, Hex("#f4ead8"));
    std::vector<Vector2> cap;
    // Both ends of the half circle are included, so closing the outline gives a flat underside at
    // 0.65. The stem reaches 0.7 and is tucked behind it.
    for (int i = 0; i <= 12; ++i) {
        float a = kPi * static_cast<float>(i) / 12;
        cap.push_back({std::cos(a) * 0.6f, 0.65f + std::sin(a) * 0.5f});
    }
    k.pen.Poly(cap, c);
    k.r->AddCircle({-0.2f, 0.95f}, 0.1f, Color::White());
    k.r->AddCircle({0.22f, 0.85f}, 0.08f, Color::White());
}

void DeadTree(Ctx& k) {
    Color c = k.Tint("#4a3c34");
    k.pen.Poly({{-0.35f, 0}, {0.35f, 0}, {0.15f, 3.5f}, {-0.15f, 3.5f}}, c);
    k.pen.Stick({0, 2.2f}, {1.2f, 3.4f}, 0.1f, c);
    k.pen.Stick({1.2f, 3.4f}, {1.5f, 4.0f}, 0.06f, c);
    k.pen.Stick({0, 2.8f}, {-1.0f, 3.9f}, 0.09f, c);
    k.pen.Stick({0, 3.4f}, {0.2f, 4.4f}, 0.08f, c);
}

void Reeds(Ctx& k) {
    Color c = k.Tint("#6e8a3a");
    for (int i = 0; i < 5; ++i) {
        float x = -0.4f + static_cast<float>(i) * 0.2f, h = k.rng.Range(1.0f, 1.8f);
        k.r->AddLine({{x, 0}, {x + k.rng.Range(-0.15f, 0.15f), h}}, 0.07f, c);
        // Every second reed, starting with the first, carries a head. It hangs below the stem's
        // height, so it follows the random length.
        if (i % 2 == 0) k.r->AddCapsule({x, h - 0.1f}, {x, h - 0.45f}, 0.08f, Hex("#6a4428"));
    }
}

void Vent(Ctx& k) {
    Color c = k.Tint("#9aa6b8");
    k.pen.Box({-0.9f, 0}, {0.9f, 1.2f}, c);
    k.pen.Circle({-0.2f, 0.6f}, 0.42f, Shade(c, 0.6f));
    for (int i = 0; i < 3; ++i) {
        // 2.1 radians is close to a third of a turn, which spreads the three blades evenly.
        float a = static_cast<float>(i) * 2.1f;
        k.r->AddLine({{-0.2f, 0.6f}, {-0.2f + std::cos(a) * 0.38f, 0.6f + std::sin(a) * 0.38f}}, 0.08f, Shade(c, 0.9f));
    }
    for (float y : {0.3f, 0.55f, 0.8f}) k.r->AddLine({{0.4f, y}, {0.75f, y}}, 0.06f, Shade(c, 0.6f));
}

void Antenna(Ctx& k) {
    Color c = k.Tint("#9aa6b8");
    k.r->AddLine({{-0.6f, 0}, {0, 4.0f}, {0.6f, 0}}, 0.09f, c);
    k.r->AddLine({{0, 0}, {0, 4.6f}}, 0.1f, c);
    for (float y : {1.2f, 2.2f, 3.2f}) k.r->AddLine({{-0.45f, y}, {0.45f, y}}, 0.07f, c);
    k.r->AddGlow({0, 4.7f}, 0.5f, Hex("#ff3a3a").WithAlpha(0.5f));
    k.r->AddCircle({0, 4.7f}, 0.12f, Hex("#ff5a5a"));
}

void Umbrella(Ctx& k) {
    Color c = k.Tint("#ff5a5a");
    k.r->AddLine({{0, 0}, {0.15f, 2.8f}}, 0.1f, Hex("#f4ead8"));
    std::vector<Vector2> canopy;
    for (int i = 0; i <= 10; ++i) {
        float a = kPi * static_cast<float>(i) / 10;
        canopy.push_back({0.15f + std::cos(a) * 1.6f, 2.5f + std::sin(a) * 0.8f});
    }
    k.pen.Poly(canopy, c);
    for (float x : {-0.85f, 0.15f, 1.15f})
        k.r->AddPolygon({{x - 0.25f, 2.52f}, {x + 0.25f, 2.52f}, {0.15f, 3.28f}}, Color::White().WithAlpha(0.8f));
}

void Gear(Ctx& k) {
    Color c = k.Tint("#8a7a5a");
    for (int i = 0; i < 8; ++i) {
        float a = static_cast<float>(i) * kPi / 4;
        Vector2 dir{std::cos(a), std::sin(a)};
        // Teeth start inside the disc drawn next, which hides their inner ends and leaves just the
        // tips showing. The downward tooth reaches slightly below y 0.
        k.pen.Stick(Vector2{0, 1.2f} + dir * 0.8f, Vector2{0, 1.2f} + dir * 1.15f, 0.18f, c);
    }
    k.pen.Circle({0, 1.2f}, 0.95f, c);
    k.pen.Circle({0, 1.2f}, 0.3f, Shade(c, 0.6f));
}

void Monitor(Ctx& k) {
    Color c = k.Tint("#3ce8c0");
    k.pen.Box({-0.15f, 0}, {0.15f, 0.8f}, Hex("#4a5060"));
    k.pen.Box({-1.1f, 0.8f}, {1.1f, 2.3f}, Hex("#2b2f3d"));
    k.r->AddPolygon({{-0.95f, 0.95f}, {0.95f, 0.95f}, {0.95f, 2.15f}, {-0.95f, 2.15f}}, Shade(c, 0.35f));
    k.r->AddLine({{-0.8f, 1.4f}, {-0.4f, 1.8f}, {0, 1.2f}, {0.4f, 1.9f}, {0.8f, 1.5f}}, 0.08f, c);
    // Drawn last, unlike the other glows, so it tints the screen and case; its alpha is kept low
    // so the trace stays readable.
    k.r->AddGlow({0, 1.55f}, 1.4f, c.WithAlpha(0.12f));
}

void Tank(Ctx& k) {
    Color c = k.Tint("#6ae0ff");
    k.pen.Box({-0.6f, 0}, {0.6f, 0.35f}, Hex("#4a5060"));
    k.pen.Box({-0.6f, 2.75f}, {0.6f, 3.1f}, Hex("#4a5060"));
    k.r->AddPolygon({{-0.5f, 0.35f}, {0.5f, 0.35f}, {0.5f, 2.75f}, {-0.5f, 2.75f}}, c.WithAlpha(0.45f));
    // A second translucent layer over the lower part makes the liquid denser than the empty glass
    // above. The bubbles stay below its surface at 1.9 and clear of the walls.
    k.r->AddPolygon({{-0.5f, 0.35f}, {0.5f, 0.35f}, {0.5f, 1.9f}, {-0.5f, 1.9f}}, c.WithAlpha(0.6f));
    for (float y : {0.8f, 1.3f, 1.6f})
        k.r->AddCircle({k.rng.Range(-0.3f, 0.3f), y}, 0.08f, Color::White().WithAlpha(0.7f));
    // Left open at the bottom, where the base's own outline already closes the shape.
    k.r->AddLine({{-0.5f, 0.35f}, {-0.5f, 2.75f}, {0.5f, 2.75f}, {0.5f, 0.35f}}, kLine, kInk);
    k.r->AddLine({{-0.3f, 0.5f}, {-0.3f, 2.6f}}, 0.06f, Color::White().WithAlpha(0.5f));
}

void Chain(Ctx& k) {
    Color c = k.Tint("#9aa0ac");
    for (int i = 0; i < 8; ++i) {
        float y = static_cast<float>(i) * 0.45f;
        // Odd links are seen edge on, even ones face on. The half-heights 0.25 and 0.2 add up to
        // the 0.45 spacing, so neighbours just meet; changing one means changing the others.
        if (i % 2) k.pen.Ellipse({0, y}, {0.08f, 0.25f}, c);
        else k.r->AddRing({0, y}, 0.2f, 0.08f, c);
    }
}

void Statue(Ctx& k) {
    Color c = k.Tint("#b8b0a0");
    k.pen.Box({-0.9f, 0}, {0.9f, 1.0f}, Shade(c, 0.85f));
    k.pen.Stick({0, 1.3f}, {0, 2.6f}, 0.35f, c);
    k.pen.Circle({0, 3.2f}, 0.45f, c);
    k.pen.Stick({0.3f, 2.3f}, {0.9f, 3.3f}, 0.14f, c);
    k.pen.Stick({-0.3f, 2.3f}, {-0.7f, 1.6f}, 0.14f, c);
    k.pen.Stick({-0.25f, 1.0f}, {-0.2f, 1.5f}, 0.16f, c);
    k.pen.Stick({0.25f, 1.0f}, {0.2f, 1.5f}, 0.16f, c);
}

void Skull(Ctx& k) {
    Color c = k.Tint("#efe6d0");
    k.pen.Circle({0, 0.45f}, 0.42f, c);
    k.pen.Box({-0.22f, 0}, {0.22f, 0.25f}, c);
    k.r->AddCircle({-0.15f, 0.48f}, 0.11f, kInk);
    k.r->AddCircle({0.15f, 0.48f}, 0.11f, kInk);
}

void Coral(Ctx& k) {
    Color c = k.Tint("#ff7a8a");
    k.pen.Stick({0, 0}, {0, 1.1f}, 0.14f, c);
    k.pen.Stick({0, 0.5f}, {0.5f, 1.0f}, 0.11f, c);
    k.pen.Stick({0.5f, 1.0f}, {0.5f, 1.4f}, 0.1f, c);
    k.pen.Stick({0, 0.7f}, {-0.45f, 1.2f}, 0.1f, c);
}

void Shell(Ctx& k) {
    Color c = k.Tint("#ffc8a8");
    std::vector<Vector2> fan;
    // The hinge lies on the line between the arc's two ends, so the base stays flat. The ribs fan
    // out from just above it and stop short of the rim.
    fan.push_back({0, 0.05f});
    for (int i = 0; i <= 8; ++i) {
        float a = kPi * static_cast<float>(i) / 8;
        fan.push_back({std::cos(a) * 0.4f, 0.05f + std::sin(a) * 0.38f});
    }
    k.pen.Poly(fan, c);
    for (int i = 1; i < 4; ++i) {
        float a = kPi * static_cast<float>(i) / 4;
        k.r->AddLine({{0, 0.08f}, {std::cos(a) * 0.34f, 0.08f + std::sin(a) * 0.32f}}, 0.04f, Shade(c, 0.75f));
    }
}

// There is no default case, so a type not listed here leaves the renderer empty. A new kind needs
// both a painter and a case.
void Draw(Ctx& k) {
    switch (k.d.type) {
    case DecorationType::Rock: Rock(k); break;
    case DecorationType::Bush: Bush(k); break;
    case DecorationType::Grass: Grass(k); break;
    case DecorationType::Flower: Flower(k); break;
    case DecorationType::Tree: Tree(k); break;
    case DecorationType::Pine: Pine(k); break;
    case DecorationType::Palm: Palm(k); break;
    case DecorationType::Cactus: Cactus(k); break;
    case DecorationType::Lamp: Lamp(k); break;
    case DecorationType::Torch: Torch(k); break;
    case DecorationType::Lantern: Lantern(k); break;
    case DecorationType::Flag: Flag(k); break;
    case DecorationType::Banner: Banner(k); break;
    case DecorationType::Crate: Crate(k); break;
    case DecorationType::Barrel: Barrel(k); break;
    case DecorationType::Pipe: Pipe(k); break;
    case DecorationType::Neon: Neon(k); break;
    case DecorationType::Fence: Fence(k); break;
    case DecorationType::Column: Column(k); break;
    case DecorationType::Crystal: Crystal(k); break;
    case DecorationType::Mushroom: Mushroom(k); break;
    case DecorationType::DeadTree: DeadTree(k); break;
    case DecorationType::Reeds: Reeds(k); break;
    case DecorationType::Vent: Vent(k); break;
    case DecorationType::Antenna: Antenna(k); break;
    case DecorationType::Umbrella: Umbrella(k); break;
    case DecorationType::Gear: Gear(k); break;
    case DecorationType::Monitor: Monitor(k); break;
    case DecorationType::Tank: Tank(k); break;
    case DecorationType::Chain: Chain(k); break;
    case DecorationType::Statue: Statue(k); break;
    case DecorationType::Skull: Skull(k); break;
    case DecorationType::Coral: Coral(k); break;
    case DecorationType::Shell: Shell(k); break;
    }
}

} // namespace

// The parent must not be null. The seed names the object, sets its draw order and fixes its random
// shape, so siblings need distinct seeds to avoid sharing an order.
GameObject* Build(GameObject* parent, const Decoration& decoration, int seed) {
    GameObject* go = GameObject::Create("decoration " + std::to_string(seed), parent->transform());
    go->transform()->SetPosition(decoration.position);
    // Only x is negated, so a flip mirrors the drawing, and the flame with it, without turning it
    // upside down. Painters can therefore draw lopsided shapes facing one way.
    float sx = decoration.flip ? -decoration.scale : decoration.scale;
    go->transform()->SetLocalScale({sx, decoration.scale, 1});
    auto* r = go->AddComponent<SceneryRenderer>();
    r->sortingLayerOrder = decoration.front ? ArenaSorting::kFrontDecorations : ArenaSorting::kBackDecorations;
    // Steps of two leave room for a flame: seed 3 draws at 6, its flame at 7, and seed 4 at 8.
    // This must be set before Ctx copies it.
    r->sortingOrder = seed * 2;
    // Widening the seed first keeps the product in 64 bits. Neighbouring seeds end up far apart,
    // with 0, 1 and 2 giving 17, 104746 and 209475.
    Ctx k{Pen{r}, r, RandomSource(static_cast<uint64_t>(seed) * 104729u + 17u), decoration, go, r->sortingOrder};
    Draw(k);
    return go;
}

} // namespace vf::DecorationArt
