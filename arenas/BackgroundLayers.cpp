/*
 * Paints one background layer, such as stars, hills or a skyline, into a SceneryRenderer as flat
 * shapes. Draw packs the renderer, the layer's settings and a random source seeded from the layer
 * into a Ctx, then calls the one function that matches the layer's kind. The same seed repeats the
 * same picture, and since the draws come from one sequence, adding or removing a draw changes
 * whatever is placed after it in that layer. Shapes added later cover earlier ones. Sea and fog
 * also create child objects for their moving strips.
 */
#include "arenas/BackgroundLayers.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "arenas/ArenaMaterials.h"
#include "arenas/ArenaSorting.h"
#include "arenas/SceneryRenderer.h"
#include "arenas/waveModulation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace vf::BackgroundLayers {
namespace {

constexpr float W = kHalfWidth;

// Draw fills this by position, so the field order matters. b and h are the layer's base and
// height, c its colour. d is the detail colour or, without one, a lighter c, so it can be used
// without a check, while layer.detail tells whether the extra details are wanted at all. The
// helpers take the Ctx by reference because rng moves on with each draw.
struct Ctx {
    SceneryRenderer* r;
    const BackgroundLayer& layer;
    RandomSource rng;
    float b, h;
    Color c, d;
};

// A ridge through the points, filled down to the floor.
void Ridge(Ctx& k, std::vector<Vector2> ridge, Color color) {
    ridge.insert(ridge.begin(), Vector2{-W - 2, ridge.front().y});
    ridge.push_back({W + 2, ridge.back().y});
    ridge.push_back({W + 2, kFloor});
    ridge.push_back({-W - 2, kFloor});
    k.r->AddPolygon(std::move(ridge), color);
}

void Box(Ctx& k, float x0, float x1, float y0, float y1, Color color) {
    k.r->AddPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color);
}

// Reaches 0.01 above the base, so that shapes standing on the base overlap it and leave no
// hairline gap.
void Ground(Ctx& k, Color color) { Box(k, -W - 2, W + 2, kFloor, k.b + 0.01f, color); }

void Stars(Ctx& k) {
    for (int i = 0; i < k.layer.count; ++i) {
        Vector2 p{k.rng.Range(-W, W), k.rng.Range(k.b, k.b + k.h)};
        float s = k.rng.Range(0.04f, 0.12f);
        k.r->AddCircle(p, s, k.c.WithAlpha(k.rng.Range(0.45f, 1.0f)));
        // Sizes run from 0.04 to 0.12, so about one star in five is large enough to get the cross
        // of rays.
        if (s > 0.105f) {
            k.r->AddLine({p + Vector2{-0.35f, 0}, p + Vector2{0.35f, 0}}, 0.03f, k.d.WithAlpha(0.6f));
            k.r->AddLine({p + Vector2{0, -0.35f}, p + Vector2{0, 0.35f}}, 0.03f, k.d.WithAlpha(0.6f));
        }
    }
}

void Clouds(Ctx& k) {
    for (int i = 0; i < k.layer.count; ++i) {
        // Splits the width into count equal slots and puts one cloud in each, which avoids both
        // clumps and bare stretches. With four clouds, slot 1 and a draw of 0.5 give -W + 2W * 1.5
        // / 4 = -W / 4.
        Vector2 p{-W + (2 * W) * (static_cast<float>(i) + k.rng.Range(0.1f, 0.9f)) / static_cast<float>(k.layer.count),
                  k.rng.Range(k.b, k.b + k.h)};
        float s = k.rng.Range(0.8f, 1.5f);
        // The flat shadow goes in first, slightly low, so the puffs leave only its lower rim
        // showing.
        k.r->AddEllipse(p + Vector2{0, -0.15f * s}, Vector2{2.4f, 0.5f} * s, k.d);
        k.r->AddCapsule(p + Vector2{-1.8f * s, 0}, p + Vector2{1.8f * s, 0}, 0.55f * s, k.c);
        k.r->AddCircle(p + Vector2{-0.7f * s, 0.5f * s}, 0.85f * s, k.c);
        k.r->AddCircle(p + Vector2{0.5f * s, 0.7f * s}, 1.05f * s, k.c);
        k.r->AddCircle(p + Vector2{1.4f * s, 0.3f * s}, 0.6f * s, k.c);
    }
}

// Shimmer strips are drawn 1 / mod wider and squeezed back by their x scale, which waveModulation
// keeps wandering, so the glints slide and stretch slowly.
GameObject* ShimmerStrip(GameObject* parent, int order, float y, float mod) {
    GameObject* go = GameObject::Create("shimmer", parent->transform());
    go->transform()->SetLocalPosition({0, y, 0});
    go->transform()->SetLocalScale({mod, 1, 1});
    go->AddComponent<waveModulation>();
    auto* r = go->AddComponent<SceneryRenderer>();
    r->sortingLayerOrder = ArenaSorting::kBackground;
    r->sortingOrder = order + 1;
    return go;
}

void Sea(Ctx& k, GameObject* layerObject, int order) {
    k.r->AddGradientPolygon({{-W - 2, k.b}, {W + 2, k.b}, {W + 2, k.b - k.h}, {-W - 2, k.b - k.h}}, k.c,
                            Shade(k.c, 0.6f));
    // Continues in the gradient's end colour down to the floor and overlaps it by 0.02 to hide the
    // joint.
    Box(k, -W - 2, W + 2, kFloor, k.b - k.h + 0.02f, Shade(k.c, 0.6f));
    k.r->AddLine({{-W - 2, k.b}, {W + 2, k.b}}, 0.1f, k.d);
    // Rows of glints, closer together near the horizon, each row breathing on its own.
    for (int row = 0; row < 5; ++row) {
        // Gives 0.08, 0.23, 0.44, 0.70 and 1 for the five rows, so the gaps widen towards the
        // viewer. The min keeps the rows within about 9 units of the horizon when the sea is
        // deeper than that.
        float depth = std::pow(static_cast<float>(row + 1) / 5.0f, 1.6f);
        float mod = k.rng.Range(0.03f, 0.05f);
        GameObject* strip = ShimmerStrip(layerObject, order, k.b - 0.25f - depth * std::min(k.h, 9.0f), mod);
        auto* r = strip->GetComponent<SceneryRenderer>();
        // With a mod of 0.04, a glint at x = 2 is stored at 50 and the strip's scale brings it
        // back to 2. Lengths grow with depth, so near glints look larger.
        for (float x = -W; x < W; x += k.rng.Range(1.5f, 4.0f)) {
            float len = k.rng.Range(0.4f, 1.4f) * (0.5f + depth);
            r->AddEllipse({x / mod, 0},
                          {len * 0.5f / mod, 0.05f + 0.04f * depth}, k.d.WithAlpha(0.55f));
        }
    }
}

void Fog(Ctx& k, GameObject* layerObject, int order) {
    for (int i = 0; i < k.layer.count; ++i) {
        float mod = k.rng.Range(0.03f, 0.05f);
        GameObject* strip = ShimmerStrip(layerObject, order, k.rng.Range(k.b, k.b + k.h), mod);
        auto* r = strip->GetComponent<SceneryRenderer>();
        float x = k.rng.Range(-W, W);
        Vector2 radii{k.rng.Range(6.0f, 12.0f), k.rng.Range(0.6f, 1.4f)};
        // Nested banks, so the fog thickens towards its middle without a hard edge.
        for (int j = 0; j < 4; ++j) {
            // The four banks shrink to 1, 0.78, 0.56 and 0.34 of the full size. With a layer alpha
            // of 1 the rim has 0.4, and the middle, where all four overlap, reaches 1 - 0.6^4 =
            // 0.87.
            float f = 1.0f - static_cast<float>(j) * 0.22f;
            r->AddEllipse({x / mod, 0}, {radii.x * f / mod, radii.y * f}, k.c.WithAlpha(k.c.a * 0.4f));
        }
    }
}

void Mountains(Ctx& k) {
    std::vector<Vector2> ridge;
    std::vector<Vector2> peaks;
    // The count has to be at least 1, as it divides the width.
    float step = 2 * W / static_cast<float>(k.layer.count);
    for (int i = 0; i <= k.layer.count; ++i) {
        float x = -W + step * static_cast<float>(i);
        float peak = k.b + k.h * k.rng.Range(0.45f, 1.0f);
        // Each round adds a valley and then a peak, so peak i sits at index 2i + 1 between the
        // valleys at 2i and 2i + 2. The snow caps below rely on this. Valleys stay under 0.3 of
        // the height and peaks start at 0.45, and the sideways shift of 0.15 steps is too small to
        // put points out of order.
        ridge.push_back({x - step * 0.5f, k.b + k.h * k.rng.Range(0.05f, 0.3f)});
        ridge.push_back({x + k.rng.Range(-step, step) * 0.15f, peak});
        peaks.push_back(ridge.back());
    }
    Ridge(k, ridge, k.c);
    if (!k.layer.detail) return;
    for (size_t i = 0; i < peaks.size(); ++i) {
        Vector2 p = peaks[i];
        // Low peaks stay bare; only those from 0.62 of the layer's height upwards get a cap.
        if (p.y < k.b + k.h * 0.62f) continue;
        // The last peak has no valley to its right, so a point half a step across and one full
        // height down stands in for it.
        Vector2 left = ridge[i * 2], right = i * 2 + 2 < ridge.size() ? ridge[i * 2 + 2] : p + Vector2{step * 0.5f, -k.h};
        float t = 0.22f;
        // The cap's corners lie 22 percent of the way down each slope, so its sides follow the
        // mountain's edges. The three points between them are lowered by different amounts to give
        // a ragged snow line.
        Vector2 l = p + (left - p) * t, rr = p + (right - p) * t;
        k.r->AddPolygon({p, rr, (p + rr) * 0.5f + Vector2{0, -0.35f}, (l + rr) * 0.5f + Vector2{0, -0.1f},
                         (p + l) * 0.5f + Vector2{0, -0.4f}, l},
                        k.d);
    }
}

void Hills(Ctx& k) {
    std::vector<Vector2> ridge;
    float phase = k.rng.Range(0.0f, 6.0f);
    // Fits count full waves into the width. The second, faster wave breaks up the repetition, and
    // together they stay between 0.1 and 1 of the layer's height.
    float freq = static_cast<float>(k.layer.count) / (2 * W) * 2 * kPi;
    for (float x = -W; x <= W; x += 0.8f)
        ridge.push_back({x, k.b + k.h * (0.55f + 0.3f * std::sin(x * freq + phase) +
                                         0.15f * std::sin(x * freq * 2.3f + phase * 1.7f))});
    Ridge(k, ridge, k.c);
    if (!k.layer.detail) return;
    for (int i = 0; i < k.layer.count * 3; ++i) {
        float x = k.rng.Range(-W, W);
        // The same formula as the ridge above, which is what seats the bushes on the hilltops. A
        // change to one has to be made to the other.
        float y = k.b + k.h * (0.55f + 0.3f * std::sin(x * freq + phase) + 0.15f * std::sin(x * freq * 2.3f + phase * 1.7f));
        k.r->AddCircle({x, y - 0.1f}, k.rng.Range(0.3f, 0.6f), *k.layer.detail);
    }
}

void Skyline(Ctx& k) {
    Ground(k, k.c);
    float x = -W;
    while (x < W) {
        // The width includes the gap to the next building: the box stops 0.3 short of it.
        float w = k.rng.Range(2.0f, 5.0f), h = k.h * k.rng.Range(0.35f, 1.0f);
        Box(k, x, x + w - 0.3f, k.b, k.b + h, k.c);
        if (k.rng.Value() < 0.3f) k.r->AddLine({{x + w * 0.5f, k.b + h}, {x + w * 0.5f, k.b + h + 1.5f}}, 0.12f, k.c);
        if (k.rng.Value() < 0.25f) Box(k, x + 0.4f, x + w - 0.7f, k.b + h, k.b + h + 0.8f, k.c);
        // The windows use random draws, so giving a layer a detail colour also changes the
        // buildings that follow the first one.
        if (k.layer.detail) {
            // The limits keep the 0.3 by 0.45 windows inside the walls: the highest ends at least
            // 0.35 under the roof and the rightmost 0.2 before the wall's edge. About a third of
            // the places are lit.
            for (float wy = k.b + 1; wy < k.b + h - 0.8f; wy += 1.0f)
                for (float wx = x + 0.4f; wx < x + w - 0.8f; wx += 0.7f)
                    if (k.rng.Value() < 0.35f) Box(k, wx, wx + 0.3f, wy, wy + 0.45f, k.d.WithAlpha(k.rng.Range(0.5f, 1.0f)));
        }
        x += w;
    }
}

void Dunes(Ctx& k) {
    std::vector<Vector2> ridge;
    float phase = k.rng.Range(0.0f, 6.0f);
    float freq = static_cast<float>(k.layer.count) / (2 * W) * 2 * kPi;
    for (float x = -W; x <= W; x += 0.6f) {
        float s = std::sin(x * freq + phase);
        // Sharper crests than troughs, like wind-blown sand.
        ridge.push_back({x, k.b + k.h * (0.4f + 0.6f * (1 - std::pow(1 - (s * 0.5f + 0.5f), 2.0f)) * 0.8f)});
    }
    Ridge(k, ridge, k.c);
    // Ridge worked on its own copy, so this list still holds just the crest, without the corners
    // at the floor.
    if (k.layer.detail) k.r->AddLine(ridge, 0.12f, *k.layer.detail);
}

void IceCliffs(Ctx& k) {
    std::vector<Vector2> ridge;
    float x = -W;
    while (x <= W) {
        float y = k.b + k.h * k.rng.Range(0.3f, 1.0f);
        float w = k.rng.Range(2.0f, 5.0f);
        // Three points make one cliff: its left edge, a raised lip 15 percent along, and a lower
        // right end. Starting the next cliff at that same x gives the sheer step between them.
        ridge.push_back({x, y});
        ridge.push_back({x + w * 0.15f, y + k.rng.Range(0.2f, 1.0f)});
        ridge.push_back({x + w, y - k.rng.Range(0.0f, 1.0f)});
        x += w;
    }
    Ridge(k, ridge, k.c);
    if (!k.layer.detail) return;
    // Steps by three so that i + 1 picks the lip of each cliff, from which a crack runs down 0.6
    // of the layer's height.
    for (size_t i = 0; i + 1 < ridge.size(); i += 3)
        k.r->AddLine({ridge[i + 1], ridge[i + 1] + Vector2{k.rng.Range(-0.5f, 0.5f), -k.h * 0.6f}}, 0.1f,
                     k.layer.detail->WithAlpha(0.6f));
}

void Trees(Ctx& k, bool pines) {
    Ground(k, k.c);
    float x = -W;
    while (x < W) {
        // The advance along x is a share of this size, so the layer's height has to be above zero
        // for the loop to end.
        float s = k.rng.Range(0.6f, 1.0f) * k.h;
        if (pines) {
            // Two stacked triangles, the upper one starting at 0.35 of the size and ending at 1.1.
            // The lower base is 0.56 sizes wide and the next tree stands at most 0.45 further on,
            // so the pines merge into one wall.
            k.r->AddPolygon({{x - s * 0.28f, k.b}, {x + s * 0.28f, k.b}, {x, k.b + s}}, k.c);
            k.r->AddPolygon({{x - s * 0.22f, k.b + s * 0.35f}, {x + s * 0.22f, k.b + s * 0.35f}, {x, k.b + s * 1.1f}}, k.c);
            x += s * k.rng.Range(0.25f, 0.45f);
        } else {
            k.r->AddCircle({x, k.b + s * 0.6f}, s * 0.38f, k.c);
            k.r->AddCircle({x + s * 0.25f, k.b + s * 0.4f}, s * 0.3f, k.c);
            k.r->AddCircle({x - s * 0.25f, k.b + s * 0.35f}, s * 0.28f, k.c);
            // A crown is about 1.08 sizes wide and the next one starts at most 0.8 further on, so
            // the round trees overlap too.
            x += s * k.rng.Range(0.45f, 0.8f);
        }
    }
}

void Jungle(Ctx& k) {
    Ground(k, k.c);
    for (float x = -W; x < W; x += k.rng.Range(1.5f, 3.5f)) {
        float h = k.h * k.rng.Range(0.5f, 1.0f);
        k.r->AddLine({{x, k.b}, {x + k.rng.Range(-0.5f, 0.5f), k.b + h}}, 0.35f, k.c);
        for (int leaf = 0; leaf < 5; ++leaf) {
            // The leaves fan out at about -40, 5, 50, 95 and 140 degrees, each varied by up to 10.
            // The quarter turn added below makes these angles count from straight up, positive to
            // the left.
            float a = (-40.0f + static_cast<float>(leaf) * 45.0f + k.rng.Range(-10.0f, 10.0f)) * kDeg2Rad;
            Vector2 top{x, k.b + h};
            Vector2 tip = top + Vector2{std::cos(a + kPi * 0.5f) * 2.2f, std::sin(a + kPi * 0.5f) * 1.4f - 0.8f};
            Vector2 mid = (top + tip) * 0.5f;
            // A normal to the leaf's axis, 0.45 long, so the leaf is a four-cornered shape 0.9
            // wide at its middle and pointed at both ends.
            Vector2 n = Vector2{-(tip - top).y, (tip - top).x}.Normalized() * 0.45f;
            k.r->AddPolygon({top, mid + n, tip, mid - n}, k.c);
        }
        k.r->AddEllipse({x + k.rng.Range(-1.0f, 1.0f), k.b + k.rng.Range(0.5f, 2.0f)}, {k.rng.Range(1.0f, 2.0f), 0.9f}, k.c);
    }
    if (!k.layer.detail) return;
    // Vines hanging from the canopy above the view.
    for (float x = -W; x < W; x += k.rng.Range(2.0f, 5.0f)) {
        float len = k.rng.Range(3.0f, 9.0f);
        std::vector<Vector2> vine;
        // The limit of 1.01 leaves room for rounding: ten float steps of 0.1 add up to slightly
        // more than 1, and the vine's end would be lost. The vines start at y = 14 whatever the
        // layer's base is, and the longest ends at y = 5.
        for (float t = 0; t <= 1.01f; t += 0.1f)
            vine.push_back({x + std::sin(t * 5 + x) * 0.3f, 14 - len * t});
        k.r->AddLine(vine, 0.14f, *k.layer.detail);
        k.r->AddEllipse(vine.back(), {0.3f, 0.18f}, *k.layer.detail);
    }
}

void Buttes(Ctx& k) {
    std::vector<Vector2> ridge;
    float x = -W;
    // This single starting point shifts the numbering, so the first butte takes indices 1 to 6,
    // the next 7 to 12.
    ridge.push_back({x, k.b});
    while (x < W) {
        float gap = k.rng.Range(2.0f, 6.0f), w = k.rng.Range(3.0f, 8.0f), h = k.h * k.rng.Range(0.5f, 1.0f);
        ridge.push_back({x + gap, k.b + 0.3f});
        ridge.push_back({x + gap + 0.8f, k.b + h * 0.75f});
        ridge.push_back({x + gap + 1.2f, k.b + h});
        ridge.push_back({x + gap + w - 1.2f, k.b + h});
        ridge.push_back({x + gap + w - 0.6f, k.b + h * 0.7f});
        ridge.push_back({x + gap + w, k.b + 0.3f});
        x += gap + w;
    }
    Ridge(k, ridge, k.c);
    if (k.layer.detail)
        for (size_t i = 3; i + 1 < ridge.size(); i += 6)
            k.r->AddLine({ridge[i] + Vector2{0.1f, -0.35f}, ridge[i + 1] + Vector2{-0.1f, -0.35f}}, 0.2f, *k.layer.detail);
}

void Pagodas(Ctx& k) {
    Ground(k, k.c);
    for (int i = 0; i < k.layer.count; ++i) {
        float x = -W + (2 * W) * (static_cast<float>(i) + k.rng.Range(0.3f, 0.7f)) / static_cast<float>(k.layer.count);
        int tiers = 3 + k.rng.Range(0, 3);
        float w = 2.6f, y = k.b;
        for (int t = 0; t < tiers; ++t) {
            // Each tier is 1.5 high, a body 0.7 widths across under a roof that narrows from 1.5
            // to 0.9 widths. The width shrinks by 0.82 per tier, so 2.6 is followed by 2.13 and
            // 1.75.
            Box(k, x - w * 0.35f, x + w * 0.35f, y, y + 1.0f, k.c);
            k.r->AddPolygon({{x - w * 0.75f, y + 1.0f}, {x + w * 0.75f, y + 1.0f}, {x + w * 0.45f, y + 1.5f}, {x - w * 0.45f, y + 1.5f}}, k.c);
            if (k.layer.detail) Box(k, x - 0.15f, x + 0.15f, y + 0.3f, y + 0.75f, *k.layer.detail);
            y += 1.5f;
            w *= 0.82f;
        }
        k.r->AddLine({{x, y}, {x, y + 1.2f}}, 0.1f, k.c);
    }
    // Low hills the pagodas stand among.
    std::vector<Vector2> ridge;
    // Comes after the towers, so the hills, 0.1 to 1.1 above the base, cover their feet.
    for (float x = -W; x <= W; x += 1.0f) ridge.push_back({x, k.b + 0.6f + 0.5f * std::sin(x * 0.3f)});
    Ridge(k, ridge, k.c);
}

void Arches(Ctx& k) {
    Ground(k, k.c);
    // The wall is one solid box; the openings are painted over it, not cut out, so what lies
    // behind does not show through.
    Box(k, -W - 2, W + 2, k.b, k.b + k.h, k.c);
    Color hole = k.layer.detail ? *k.layer.detail : Shade(k.c, 0.6f);
    for (int tier = 0; tier < 2; ++tier) {
        // The two rows of openings reach from 0.08 to 0.40 and from 0.55 to 0.87 of the wall's
        // height, which leaves room for the ledge above each row.
        float y0 = k.b + k.h * (tier == 0 ? 0.08f : 0.55f), ah = k.h * 0.32f;
        for (float x = -W + 1; x < W; x += 2.4f) {
            std::vector<Vector2> arch{{x, y0}, {x + 1.4f, y0}};
            for (int i = 0; i <= 8; ++i) {
                float a = kPi * static_cast<float>(i) / 8;
                // A half circle of radius 0.7, run from right to left to close the outline begun
                // along the sill. Its centre is 0.7 below the top of the opening, so a layer
                // height under about 2.2 would place it below the sill.
                arch.push_back({x + 0.7f + std::cos(a) * 0.7f, y0 + ah - 0.7f + std::sin(a) * 0.7f});
            }
            k.r->AddPolygon(arch, hole);
        }
        k.r->AddLine({{-W - 2, y0 + ah + 0.2f}, {W + 2, y0 + ah + 0.2f}}, 0.2f, Mix(k.c, Color::White(), 0.15f));
    }
    // Crowd heads along the top.
    for (float x = -W; x < W; x += 0.45f)
        k.r->AddCircle({x + k.rng.Range(-0.1f, 0.1f), k.b + k.h + 0.25f + k.rng.Range(0.0f, 0.2f)}, 0.26f, Shade(k.c, 0.75f));
}

void Castle(Ctx& k) {
    Ground(k, k.c);
    for (int i = 0; i < k.layer.count; ++i) {
        // The middle of the tower's slot, moved by up to 2 units so that the spacing looks uneven.
        float x = -W + (2 * W) * (static_cast<float>(i) + 0.5f) / static_cast<float>(k.layer.count) + k.rng.Range(-2.0f, 2.0f);
        float w = k.rng.Range(1.5f, 2.6f), h = k.h * k.rng.Range(0.6f, 1.0f);
        Box(k, x - w * 0.5f, x + w * 0.5f, k.b, k.b + h, k.c);
        if (k.rng.Value() < 0.5f) {
            k.r->AddPolygon({{x - w * 0.65f, k.b + h}, {x + w * 0.65f, k.b + h}, {x, k.b + h + w * 1.2f}}, k.c);
        } else {
            // Battlements 0.35 wide repeat every 0.6, which leaves gaps of 0.25; the other half of
            // the towers have a pointed roof instead.
            for (float bx = x - w * 0.5f; bx < x + w * 0.5f - 0.1f; bx += 0.6f) Box(k, bx, bx + 0.35f, k.b + h, k.b + h + 0.45f, k.c);
        }
        if (k.layer.detail) Box(k, x - 0.15f, x + 0.15f, k.b + h * 0.6f, k.b + h * 0.6f + 0.6f, *k.layer.detail);
        // Wall to the next tower.
        Box(k, x, x + (2 * W) / static_cast<float>(k.layer.count), k.b, k.b + h * 0.45f, k.c);
        for (float bx = x; bx < x + (2 * W) / static_cast<float>(k.layer.count); bx += 0.7f)
            Box(k, bx, bx + 0.4f, k.b + h * 0.45f, k.b + h * 0.45f + 0.4f, k.c);
    }
}

void Factory(Ctx& k) {
    Ground(k, k.c);
    float x = -W;
    while (x < W) {
        float w = k.rng.Range(4.0f, 8.0f), h = k.h * k.rng.Range(0.35f, 0.7f);
        Box(k, x, x + w, k.b, k.b + h, k.c);
        // Saw-tooth roof: each tooth rises to the right and drops straight down at its end.
        for (float sx = x; sx < x + w - 0.1f; sx += 1.6f)
            k.r->AddPolygon({{sx, k.b + h}, {sx + 1.6f, k.b + h}, {sx + 1.6f, k.b + h + 0.9f}}, k.c);
        if (k.rng.Value() < 0.6f) {
            // The width is at least 4, so the range is valid and the 0.8 wide chimney stays on the
            // hall. It reaches 0.8 of the layer's height or more, while the hall's walls stop at
            // 0.7.
            float cx = x + k.rng.Range(0.5f, w - 1.0f), ch = k.h * k.rng.Range(0.8f, 1.2f);
            Box(k, cx, cx + 0.8f, k.b, k.b + ch, k.c);
            // Four puffs drift up and to the right, growing from 0.5 to 1.25 in radius while their
            // alpha falls from 0.35 to 0.17.
            if (k.layer.detail)
                for (int s = 0; s < 4; ++s)
                    k.r->AddCircle({cx + 0.4f + static_cast<float>(s) * 0.7f, k.b + ch + 0.8f + static_cast<float>(s) * 0.9f},
                                   0.5f + static_cast<float>(s) * 0.25f, k.layer.detail->WithAlpha(0.35f - 0.06f * static_cast<float>(s)));
        }
        x += w + k.rng.Range(0.0f, 1.5f);
    }
}

void Domes(Ctx& k) {
    Ground(k, k.c);
    for (int i = 0; i < k.layer.count; ++i) {
        // Places are drawn over the whole width without slots, so domes may overlap; in one colour
        // they merge into a cluster.
        float x = k.rng.Range(-W, W), r = k.h * k.rng.Range(0.25f, 0.5f);
        std::vector<Vector2> dome;
        for (int s = 0; s <= 14; ++s) {
            float a = kPi * static_cast<float>(s) / 14;
            dome.push_back({x + std::cos(a) * r, k.b + std::sin(a) * r});
        }
        k.r->AddPolygon(dome, k.c);
        if (k.rng.Value() < 0.5f) {
            // The tower is as high as the layer, at least twice the dome's radius, so its lamp
            // stands clear of the roof.
            Box(k, x + r * 0.7f, x + r * 0.7f + 0.5f, k.b, k.b + k.h, k.c);
            if (k.layer.detail) k.r->AddCircle({x + r * 0.7f + 0.25f, k.b + k.h + 0.2f}, 0.2f, *k.layer.detail);
        }
        // The band's ends lie 0.75 radii from the centre, since 0.6 and 0.45 are the sides of a
        // right triangle, so it stays on the dome.
        if (k.layer.detail) k.r->AddLine({{x - r * 0.6f, k.b + r * 0.45f}, {x + r * 0.6f, k.b + r * 0.45f}}, 0.1f, k.layer.detail->WithAlpha(0.7f));
    }
}

void Islands(Ctx& k) {
    for (int i = 0; i < k.layer.count; ++i) {
        float x = -W + (2 * W) * (static_cast<float>(i) + k.rng.Range(0.2f, 0.8f)) / static_cast<float>(k.layer.count);
        float w = k.rng.Range(2.5f, 6.0f), h = k.h * k.rng.Range(0.4f, 1.0f);
        std::vector<Vector2> hill{{x - w, k.b}};
        // The two shore points are written out rather than computed: in float, the sine at a full
        // pi can come out just below zero, and pow of a negative number with exponent 0.8 is not a
        // number.
        for (int s = 1; s < 10; ++s) {
            float t = static_cast<float>(s) / 10;
            hill.push_back({x - w + 2 * w * t, k.b + h * std::pow(std::sin(t * kPi), 0.8f)});
        }
        hill.push_back({x + w, k.b});
        k.r->AddPolygon(hill, k.c);
        if (k.layer.detail && k.rng.Value() < 0.7f) {
            // Within 0.3 widths of the middle the hill is at least 0.91 of its height, so a foot
            // at 0.85 is sunk into the slope and the palm does not float.
            Vector2 base{x + k.rng.Range(-w, w) * 0.3f, k.b + h * 0.85f};
            Vector2 top = base + Vector2{0.4f, 1.8f};
            k.r->AddLine({base, top}, 0.14f, *k.layer.detail);
            for (float a : {-0.5f, 0.3f, 1.2f, 2.0f, 2.8f})
                k.r->AddLine({top, top + Vector2{std::cos(a) * 1.0f, std::sin(a) * 0.5f - 0.3f}}, 0.16f, *k.layer.detail);
        }
    }
}

void Volcano(Ctx& k) {
    float x = k.rng.Range(-6.0f, 6.0f);
    float w = k.h * 1.6f;
    // The rims lie 4 percent lower than the shoulders beside them, which makes the dip of the
    // crater.
    Vector2 rimLeft{x - w * 0.12f, k.b + k.h * 0.96f}, rimRight{x + w * 0.12f, k.b + k.h * 0.96f};
    Vector2 footLeft{x - w * 1.8f, k.b}, footRight{x + w * 1.8f, k.b};
    // The cone is part of a ridge, so flat ground at the base runs on from both feet to the sides
    // of the view.
    Ridge(k, {footLeft, {x - w * 0.3f, k.b + k.h}, rimLeft, rimRight, {x + w * 0.3f, k.b + k.h}, footRight}, k.c);
    if (!k.layer.detail) return;
    Color lava = *k.layer.detail;
    k.r->AddGlow({x, k.b + k.h + 0.2f}, w * 0.28f, lava.WithAlpha(0.22f));
    // Flows run from the rim down the slopes, tapering.
    for (auto [from, foot, along] : {std::tuple{rimLeft, footLeft, 0.42f}, {rimRight, footRight, 0.3f},
                                     {(rimLeft + rimRight) * 0.5f, Vector2{x + w * 0.5f, k.b}, 0.22f}}) {
        std::vector<Vector2> flow;
        // Eight steps cover the share of the slope given by along, so a short flow has as many
        // points as a long one. The 0.001 keeps rounding from dropping the last point.
        for (float t = 0; t <= along + 0.001f; t += along / 8) {
            Vector2 p = from + (foot - from) * t;
            flow.push_back({p.x + std::sin(t * 30 + from.x) * 0.25f, p.y - 0.15f});
        }
        k.r->AddLine(flow, 0.45f, lava, false, 0.12f);
    }
    for (int s = 0; s < 6; ++s) {
        float f = static_cast<float>(s);
        // Six puffs lean to the right as they rise, swelling from 1.1 to 3.85 in radius while the
        // alpha falls from 0.32 to about 0.1.
        k.r->AddCircle({x + f * 1.1f + k.rng.Range(-0.4f, 0.4f), k.b + k.h + 1.6f + f * 1.7f}, 1.1f + f * 0.55f,
                       Mix(k.c, Color::White(), 0.25f).WithAlpha(0.32f - 0.045f * f));
    }
}

void Cave(Ctx& k) {
    float ceiling = k.b + k.h;
    std::vector<Vector2> top;
    for (float x = -W; x <= W; x += k.rng.Range(0.8f, 2.0f)) {
        top.push_back({x, ceiling + k.rng.Range(0.0f, 1.5f)});
        // Nearly half of the steps hang a stalactite 1.5 to 4.5 long. Its points lie ahead of x,
        // so x moves on past them to keep the outline running from left to right.
        if (k.rng.Value() < 0.45f) {
            float len = k.rng.Range(1.5f, 4.5f);
            top.push_back({x + 0.4f, ceiling - len});
            top.push_back({x + 0.8f, ceiling + 0.3f});
            x += 0.8f;
        }
    }
    // Closes the ceiling far above the view, so it stays solid however high the camera sees.
    top.push_back({W + 2, 90});
    top.push_back({-W - 2, 90});
    k.r->AddPolygon(top, k.c);
    std::vector<Vector2> floor;
    for (float x = -W; x <= W; x += k.rng.Range(0.8f, 2.0f)) {
        floor.push_back({x, k.b + k.rng.Range(0.0f, 1.0f)});
        // Stalagmites rise up to 3.5 above the base, so with a layer height under 8 they can meet
        // the longest stalactites.
        if (k.rng.Value() < 0.35f) {
            floor.push_back({x + 0.5f, k.b + k.rng.Range(1.5f, 3.5f)});
            floor.push_back({x + 1.0f, k.b + 0.3f});
            x += 1.0f;
        }
    }
    Ridge(k, floor, k.c);
}

void Crystals(Ctx& k) {
    Color glow = k.layer.detail ? *k.layer.detail : k.c;
    for (int i = 0; i < k.layer.count; ++i) {
        Vector2 p{k.rng.Range(-W, W), k.b + k.rng.Range(0.0f, k.h)};
        float s = k.rng.Range(0.5f, 1.2f);
        // The glow goes in first, so it shines from behind the shards.
        k.r->AddGlow(p + Vector2{0, s}, s * 2.2f, glow.WithAlpha(0.18f));
        for (int c = 0; c < 3; ++c) {
            float a = static_cast<float>(c - 1) * 0.45f + k.rng.Range(-0.15f, 0.15f);
            // The angle counts from straight up, so the middle shard is nearly upright and its
            // neighbours lean about 0.45 radians to either side. n is the direction across the
            // shard.
            Vector2 dir{std::sin(a), std::cos(a)};
            Vector2 n{dir.y, -dir.x};
            float len = s * (c == 1 ? 2.2f : 1.4f);
            // Sides run parallel up to 0.8 of the length and then meet in a point. At size 1 the
            // middle shard is 2.2 long, 0.5 wide and starts to narrow at 1.76.
            k.r->AddPolygon({p + n * 0.25f * s, p + dir * len * 0.8f + n * 0.25f * s, p + dir * len,
                             p + dir * len * 0.8f - n * 0.25f * s, p - n * 0.25f * s},
                            c == 1 ? k.c : Shade(k.c, 0.8f));
        }
    }
}

void Columns(Ctx& k) {
    Ground(k, k.c);
    float spacing = 2 * W / static_cast<float>(k.layer.count);
    for (int i = 0; i < k.layer.count; ++i) {
        float x = -W + spacing * (static_cast<float>(i) + 0.5f);
        // An unbroken column gets exactly the layer's height and a broken one at most 0.7 of it,
        // so the comparison below can tell them apart: a jagged stump for one, a capital for the
        // other.
        float h = k.rng.Value() < 0.3f ? k.h * k.rng.Range(0.4f, 0.7f) : k.h;
        Box(k, x - 0.9f, x + 0.9f, k.b, k.b + 0.5f, k.c);
        Box(k, x - 0.6f, x + 0.6f, k.b, k.b + h, k.c);
        if (h < k.h) k.r->AddPolygon({{x - 0.6f, k.b + h}, {x + 0.6f, k.b + h}, {x + 0.3f, k.b + h + 0.5f}, {x - 0.2f, k.b + h + 0.2f}}, k.c);
        else Box(k, x - 1.0f, x + 1.0f, k.b + h, k.b + h + 0.5f, k.c);
        if (k.layer.detail) k.r->AddLine({{x - 0.2f, k.b + 0.6f}, {x - 0.2f, k.b + h - 0.2f}}, 0.12f, *k.layer.detail);
    }
}

void Palms(Ctx& k) {
    Ground(k, k.c);
    for (int i = 0; i < k.layer.count; ++i) {
        float x = k.rng.Range(-W, W), h = k.h * k.rng.Range(0.6f, 1.0f), lean = k.rng.Range(-1.2f, 1.2f);
        Vector2 top{x + lean, k.b + h};
        k.r->AddLine({{x, k.b}, {x + lean * 0.6f, k.b + h * 0.6f}, top}, 0.3f, k.c, false, 0.2f);
        // The angles spread six fronds over a flattened half circle, and taking 0.5 off the height
        // makes the outer ones droop below the crown.
        for (float a : {-0.3f, 0.4f, 1.1f, 2.0f, 2.7f, 3.4f})
            k.r->AddLine({top, top + Vector2{std::cos(a) * 1.8f, std::sin(a) * 0.7f - 0.5f}}, 0.3f, k.c, false, 0.05f);
    }
}

void Ruins(Ctx& k) {
    Ground(k, k.c);
    for (int i = 0; i < k.layer.count; ++i) {
        float x = k.rng.Range(-W, W), w = k.rng.Range(2.0f, 5.0f), h = k.h * k.rng.Range(0.4f, 1.0f);
        std::vector<Vector2> wall{{x, k.b}, {x + w, k.b}, {x + w, k.b + h * 0.6f}};
        // Walks back from right to left along the broken top, at 0.8, 0.6, 0.4 and 0.2 of the
        // width. The limit of 0.15 lies well clear of 0.2, so rounding cannot drop the last point.
        for (float t = 0.8f; t > 0.15f; t -= 0.2f) wall.push_back({x + w * t, k.b + h * k.rng.Range(0.5f, 1.0f)});
        wall.push_back({x, k.b + h});
        k.r->AddPolygon(wall, k.c);
        // The opening ends at half the wall's height, the lowest that the broken top can reach, so
        // it stays within the wall.
        if (k.layer.detail) Box(k, x + w * 0.3f, x + w * 0.5f, k.b + h * 0.3f, k.b + h * 0.5f, *k.layer.detail);
    }
}

void Aurora(Ctx& k) {
    Color second = k.layer.detail ? *k.layer.detail : k.c;
    for (int band = 0; band < 3; ++band) {
        float phase = k.rng.Range(0.0f, 6.0f);
        float y0 = k.b + static_cast<float>(band) * k.h * 0.2f;
        std::vector<Vector2> ribbon;
        for (float x = -W; x <= W; x += 1.0f) ribbon.push_back({x, y0 + std::sin(x * 0.12f + phase) * k.h * 0.25f});
        std::vector<Vector2> upper;
        // Goes over the lower edge backwards, so that the two edges joined make one closed outline
        // that does not cross itself.
        for (auto it = ribbon.rbegin(); it != ribbon.rend(); ++it)
            upper.push_back(*it + Vector2{0, k.h * 0.35f + std::sin(it->x * 0.3f + phase) * 0.6f});
        std::vector<Vector2> poly = ribbon;
        poly.insert(poly.end(), upper.begin(), upper.end());
        // The gradient's first colour is the upper one, as in the sea, so the band is strongest
        // along its lower edge and fades out upwards.
        k.r->AddGradientPolygon(poly, second.WithAlpha(0.0f), k.c.WithAlpha(0.28f));
    }
}

} // namespace

// Draws half of a flattened ellipse, tilted by 14 degrees: angles 0 to pi give the upper, far half
// and pi to two pi the near one. Callers add the far half, then the planet, then the near half. It
// is outside the unnamed namespace because the background builder uses it too.
void PlanetRing(SceneryRenderer* r, Vector2 center, float planetRadius, Color color, bool frontHalf) {
    constexpr float kTilt = 14 * kDeg2Rad;
    std::vector<Vector2> arc;
    for (int i = 0; i <= 24; ++i) {
        float t = kPi * static_cast<float>(i) / 24 + (frontHalf ? kPi : 0);
        Vector2 p{std::cos(t) * planetRadius * 1.9f, std::sin(t) * planetRadius * 0.42f};
        arc.push_back(center + Vector2{p.x * std::cos(kTilt) - p.y * std::sin(kTilt), p.x * std::sin(kTilt) + p.y * std::cos(kTilt)});
    }
    r->AddLine(arc, planetRadius * 0.14f, color);
}

namespace {

void Planets(Ctx& k) {
    Color second = k.layer.detail ? *k.layer.detail : k.c;
    for (int i = 0; i < k.layer.count; ++i) {
        // Keeps to the middle 60 percent of the width, so planets do not end up far out at the
        // sides.
        Vector2 p{k.rng.Range(-W * 0.6f, W * 0.6f), k.rng.Range(k.b, k.b + k.h)};
        float r = k.rng.Range(0.4f, 1.4f);
        Color c = Mix(k.c, second, k.rng.Value());
        // Decided once, before the disc, so that both halves of the ring are drawn or neither is.
        bool ringed = k.rng.Value() < 0.4f;
        Color ring = Mix(c, Color::White(), 0.4f);
        if (ringed) PlanetRing(k.r, p, r, ring, false);
        k.r->AddCircle(p, r, c);
        k.r->AddEllipse(p + Vector2{r * 0.3f, -r * 0.3f}, {r * 0.65f, r * 0.6f}, Shade(c, 0.8f));
        if (ringed) PlanetRing(k.r, p, r, ring, true);
    }
}

} // namespace

void Draw(SceneryRenderer* r, GameObject* layerObject, const BackgroundLayer& layer, int order) {
    // The seed is widened to 64 bits before the multiplication, so the product does not wrap at 32
    // bits. Seed 0 gives 11 and seed 1 gives 2654435772.
    Ctx k{r, layer, RandomSource(static_cast<uint64_t>(layer.seed) * 2654435761u + 11u), layer.base, layer.height,
          layer.color, layer.detail ? *layer.detail : Mix(layer.color, Color::White(), 0.3f)};
    // A new LayerKind needs a case here, or its layer stays empty. Only sea and fog need the
    // layer's object and order, for their strips.
    switch (layer.kind) {
    case LayerKind::Stars: Stars(k); break;
    case LayerKind::Clouds: Clouds(k); break;
    case LayerKind::Sea: Sea(k, layerObject, order); break;
    case LayerKind::Fog: Fog(k, layerObject, order); break;
    case LayerKind::Mountains: Mountains(k); break;
    case LayerKind::Hills: Hills(k); break;
    case LayerKind::Skyline: Skyline(k); break;
    case LayerKind::Dunes: Dunes(k); break;
    case LayerKind::IceCliffs: IceCliffs(k); break;
    case LayerKind::Trees: Trees(k, false); break;
    case LayerKind::Pines: Trees(k, true); break;
    case LayerKind::Jungle: Jungle(k); break;
    case LayerKind::Buttes: Buttes(k); break;
    case LayerKind::Pagodas: Pagodas(k); break;
    case LayerKind::Arches: Arches(k); break;
    case LayerKind::Castle: Castle(k); break;
    case LayerKind::Factory: Factory(k); break;
    case LayerKind::Domes: Domes(k); break;
    case LayerKind::Islands: Islands(k); break;
    case LayerKind::Volcano: Volcano(k); break;
    case LayerKind::Cave: Cave(k); break;
    case LayerKind::Crystals: Crystals(k); break;
    case LayerKind::Columns: Columns(k); break;
    case LayerKind::Palms: Palms(k); break;
    case LayerKind::Ruins: Ruins(k); break;
    case LayerKind::Aurora: Aurora(k); break;
    case LayerKind::Planets: Planets(k); break;
    }
}

} // namespace vf::BackgroundLayers
