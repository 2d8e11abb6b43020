/*
 * Turns an arena piece into renderers and particle systems on its game object, choosing the look
 * by kind and material. Build seeds one random source per piece and passes it by reference to the
 * painters that vary, so an added or removed draw changes the details that come after it. A
 * piece's order is multiplied by four to leave slots for its own layers: for solids the body at
 * +0, the ink at +1 and the trim at +2. Helpers that start from outline[0] need a non-empty
 * outline.
 */
#include "arenas/PieceArt.h"

#include <algorithm>
#include <cmath>

#include "arenas/ArenaGeometry.h"
#include "arenas/ArenaMaterials.h"
#include "arenas/ArenaSorting.h"
#include "arenas/ElectricArcRenderer.h"
#include "arenas/GradientRenderer.h"
#include "arenas/LiquidRenderer.h"
#include "arenas/SceneryRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/graphics/ParticleSystem.h"

namespace vf::PieceArt {
namespace {

namespace G = ArenaGeometry;

constexpr float kOutline = 0.1f;
// Patterns fade out this far below a ground's top: deeper down nobody looks. Walls show theirs
// all the way down.
constexpr float kDetailDepth = 10;
// Heights in y, not depths below the top: a wall's pattern is clipped to the range between them.
constexpr float kWallDetailBottom = -18, kWallDetailTop = 26;

// Each call adds a further renderer, so one object can hold several with their own sorting orders,
// as solids do for body, trim and ink.
SceneryRenderer* AddScenery(GameObject* object, int layer, int order) {
    auto* r = object->AddComponent<SceneryRenderer>();
    r->sortingLayerOrder = layer;
    r->sortingOrder = order;
    return r;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// Horizontal lines across the polygon every `step` below its top, with joints between rows.
void RowsAndJoints(SceneryRenderer* r, const std::vector<Vector2>& outline, float top, float depth, float strip,
                   float step, float jointSpacing, Color color, float width) {
    // Rows stop at the piece's lowest point or where the fade reaches zero, whichever is higher.
    float bottom = std::max(G::MinY(outline), top - depth);
    int row = 0;
    // The first row lies one step below the lit strip: with top 0, strip 0.3 and step 0.5 the rows
    // fall at -0.8, -1.3, -1.8 and so on.
    for (float y = top - strip - step; y > bottom; y -= step, ++row) {
        float fade = 1.0f - (top - y) / depth;
        Color c = color.WithAlpha(color.a * std::max(fade, 0.0f));
        for (auto [x0, x1] : G::Spans(outline, y)) {
            if (x1 - x0 < 0.2f) continue;
            r->AddLine({{x0 + 0.06f, y}, {x1 - 0.06f, y}}, width, c);
            if (jointSpacing <= 0) continue;
            // Odd rows shift by half a joint, so the joints of neighbouring rows do not line up
            // into one long seam.
            float shift = static_cast<float>(row % 2) * jointSpacing * 0.5f;
            // Joints sit on a grid fixed in x, not at the span's start, and the first one falls
            // right of x0. With spacing 1.1 and x0 = 0.3, an even row starts at 1.1 and an odd row
            // at 0.55.
            float start = std::floor((x0 - shift) / jointSpacing) * jointSpacing + shift + jointSpacing;
            for (float x = start; x < x1 - 0.15f; x += jointSpacing) {
                // A joint climbs from this row's line to the one above; in the first row it is
                // held below the lit strip.
                float y1 = std::min(y + step, top - strip);
                // The span was measured at the row's line only, so the joint's midpoint is tested
                // too, for outlines that slope or have notches.
                if (!G::Contains(outline, {x, (y + y1) * 0.5f})) continue;
                r->AddLine({{x, y}, {x, y1}}, width, c);
            }
        }
    }
}

// Throws random points at the bounding box and keeps those inside the outline. Misses are not
// retried, so a slanted shape gets fewer spots at the same density.
void ScatterSpots(SceneryRenderer* r, const std::vector<Vector2>& outline, float top, float depth, Color color,
                  RandomSource& rng, float density, float size) {
    float minX = outline[0].x, maxX = outline[0].x;
    for (Vector2 p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    float bottom = std::max(G::MinY(outline), top - depth * 0.7f);
    // Tries by area: 10 wide and 7 deep at density 0.22 gives 15.
    int count = static_cast<int>((maxX - minX) * (top - bottom) * density);
    for (int i = 0; i < count; ++i) {
        Vector2 p{rng.Range(minX, maxX), rng.Range(bottom, top - 0.8f)};
        if (!G::Contains(outline, p)) continue;
        // Reaches zero at 0.7 of depth, the same limit that bottom uses, so the alpha does not go
        // negative.
        float fade = 1.0f - (top - p.y) / (depth * 0.7f);
        float s = rng.Range(0.5f, 1.0f) * size;
        r->AddEllipse(p, {s * 1.5f, s}, color.WithAlpha(color.a * 0.7f * fade));
    }
}

// Draws wavy layers, walking down by a random 1 to 1.8 units each time. Each span of a layer takes
// its own phase, so the parts on either side of a gap do not wave in step.
void Strata(SceneryRenderer* r, const std::vector<Vector2>& outline, float top, float depth, Color color,
            RandomSource& rng) {
    float bottom = std::max(G::MinY(outline), top - depth);
    for (float y = top - 1.2f; y > bottom; y -= rng.Range(1.0f, 1.8f)) {
        float fade = 1.0f - (top - y) / depth;
        for (auto [x0, x1] : G::Spans(outline, y)) {
            std::vector<Vector2> line;
            float phase = rng.Range(0.0f, 6.0f);
            for (float x = x0 + 0.1f; x < x1 - 0.1f; x += 0.8f) {
                Vector2 p{x, y + std::sin(x * 0.5f + phase) * 0.18f};
                // The wave can lift or drop a point by up to 0.18, which may carry it out of the
                // outline even though the span itself is inside.
                if (G::Contains(outline, p)) line.push_back(p);
            }
            if (line.size() >= 2) r->AddLine(line, 0.14f, color.WithAlpha(color.a * 0.6f * fade));
        }
    }
}

// Each crack starts at a random point and wanders downwards through at most four points, ending
// early once it leaves the outline. Unlike spots and strata, cracks keep their full colour at
// every depth.
void Cracks(SceneryRenderer* r, const std::vector<Vector2>& outline, float top, float depth, Color color,
            RandomSource& rng, float width) {
    float minX = outline[0].x, maxX = outline[0].x;
    for (Vector2 p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    float bottom = std::max(G::MinY(outline), top - depth * 0.6f);
    // The extra one gives even a small piece a try: 10 wide and 6 deep gives 3 + 1 = 4.
    int count = static_cast<int>((maxX - minX) * (top - bottom) * 0.05f) + 1;
    for (int i = 0; i < count; ++i) {
        Vector2 p{rng.Range(minX, maxX), rng.Range(bottom, top - 0.9f)};
        std::vector<Vector2> line;
        for (int k = 0; k < 4 && G::Contains(outline, p); ++k) {
            line.push_back(p);
            p += Vector2{rng.Range(-0.6f, 0.6f), rng.Range(-0.7f, -0.2f)};
        }
        // A start outside the outline leaves the line empty, and a single point has no length to
        // draw.
        if (line.size() >= 2) r->AddLine(line, width, color);
    }
}

// Decorates each edge by walking a distance s along it. Blades and puffs go to front, which LitTop
// sorts above the ink; the rest go to body, beneath it. The walks start above zero and stop short
// of length, so an edge too short for them gets nothing and s / length cannot divide by zero.
void TopTrimArt(SceneryRenderer* front, SceneryRenderer* body, const std::vector<G::Segment>& edges,
                const MaterialLook& look, RandomSource& rng) {
    for (const G::Segment& e : edges) {
        float length = Vector2::Distance(e.a, e.b);
        Vector2 down{0, -look.topThickness};
        switch (look.trim) {
        case TopTrim::None: break;
        case TopTrim::Blades:
            for (float s = 0.1f; s < length - 0.1f; s += rng.Range(0.18f, 0.32f)) {
                Vector2 p = Lerp(e.a, e.b, s / length);
                float h = rng.Range(0.14f, 0.34f), w = 0.09f;
                Color c = rng.Value() < 0.5f ? look.trimColor : look.top;
                // A thin triangle rooted 0.02 under the edge, so no gap shows, with its tip
                // leaning up to 0.08 either way.
                front->AddPolygon({{p.x - w, p.y - 0.02f}, {p.x + w, p.y - 0.02f}, {p.x + rng.Range(-0.08f, 0.08f), p.y + h}},
                                  c);
            }
            break;
        case TopTrim::Drips:
        case TopTrim::Moss:
            // Drips and moss share one shape, centred on the strip's lower edge. Drips take the
            // strip's own colour and so read as part of it running down; moss takes the trim
            // colour.
            for (float s = rng.Range(0.2f, 0.8f); s < length - 0.3f; s += rng.Range(0.7f, 1.6f)) {
                Vector2 p = Lerp(e.a, e.b, s / length) + down;
                float w = rng.Range(0.18f, 0.34f), h = rng.Range(0.12f, 0.32f);
                body->AddEllipse(p, {w, h}, look.trim == TopTrim::Drips ? look.top : look.trimColor);
            }
            break;
        case TopTrim::Rivets:
            for (float s = 0.4f; s < length - 0.2f; s += 1.0f)
                body->AddCircle(Lerp(e.a, e.b, s / length) + down * 0.5f, 0.07f, look.trimColor);
            break;
        case TopTrim::Puffs:
            for (float s = 0.3f; s < length - 0.2f; s += rng.Range(0.6f, 1.0f))
                front->AddCircle(Lerp(e.a, e.b, s / length) + Vector2{0, -0.12f}, rng.Range(0.32f, 0.5f), look.top);
            break;
        case TopTrim::Pebbles:
            // At 1.6 thicknesses the pebbles lie in the ground beneath the strip, not on it: a
            // strip 0.3 thick puts them 0.48 below the edge.
            for (float s = rng.Range(0.2f, 1.2f); s < length - 0.2f; s += rng.Range(0.6f, 1.8f))
                body->AddEllipse(Lerp(e.a, e.b, s / length) + down * 1.6f, {rng.Range(0.08f, 0.16f), 0.07f},
                                 look.trimColor);
            break;
        case TopTrim::Tar: body->AddLine({e.a + down, e.b + down}, 0.12f, look.trimColor); break;
        }
    }
}

// Shade over the first metres below the top, then the deep colour all the way down.
void SolidFill(SceneryRenderer* body, const std::vector<Vector2>& outline, const MaterialLook& look) {
    float top = G::MaxY(outline), bottom = G::MinY(outline);
    // Nine units down the blend is half-way to deep. Taller pieces go on from there in a second
    // polygon; shorter ones stop earlier on the same scale.
    float cut = top - 9;
    Color mid = Mix(look.fill, look.deep, 0.5f);
    if (bottom < cut - 0.1f) {
        // Both parts have the colour mid at the cut, and the upper one reaches 0.05 past it, so
        // the join leaves no gap.
        body->AddGradientPolygon(G::ClipAbove(outline, cut - 0.05f), look.fill, mid);
        body->AddGradientPolygon(G::ClipBelow(outline, cut), mid, look.deep);
    } else {
        // A piece 3 tall ends at 0.5 * 3 / 9, about 0.17 of the way to deep, so low and tall
        // pieces darken at the same rate near the top.
        body->AddGradientPolygon(outline, look.fill, Mix(look.fill, look.deep, 0.5f * (top - bottom) / 9));
    }
}

// Where a piece's pattern goes: from the top down to depth below it, fading.
struct PatternArea {
    // Clipped to the detail heights for walls, the piece's whole outline otherwise.
    std::vector<Vector2> outline;
    float top = 0;
    float depth = kDetailDepth;
};

PatternArea PatternAreaOf(const ArenaPiece& piece, const std::vector<Vector2>& outline) {
    PatternArea area{outline, G::MaxY(outline)};
    if (piece.kind == PieceKind::Wall) {
        // A wall shows its face where a camera can see it, evenly.
        area.outline = G::ClipBelow(G::ClipAbove(outline, kWallDetailBottom), kWallDetailTop);
        // Lowered along with the clip, so the rows of a wall that rises past 26 start at the clip
        // line.
        area.top = std::min(area.top, kWallDetailTop);
        // Doubling the distance halts the fade at half strength: a top of 26 gives depth 88, and a
        // row near -18 fades to 1 - 44 / 88 = 0.5.
        area.depth = 2 * (area.top - kWallDetailBottom);
    }
    // A wall wholly outside the two heights can clip to nothing; the full outline then stands in,
    // because ScatterSpots and Cracks read outline[0].
    if (area.outline.empty()) area.outline = outline;
    return area;
}

// A kerb under the lit edge, then a dashed lane line.
void Road(SceneryRenderer* body, const PatternArea& area, const MaterialLook& look, RandomSource& rng) {
    float kerb = area.top - look.topThickness - 0.3f;
    for (auto [x0, x1] : G::Spans(area.outline, kerb))
        body->AddLine({{x0, kerb}, {x1, kerb}}, 0.08f, Shade(look.fill, 0.75f));
    // Dashes start at multiples of 2.5 in x and are 1.3 long, leaving gaps of 1.2; one that would
    // cross the span's end is left out. A span from 1 to 7 gets dashes at 2.5 to 3.8 and 5 to 6.3.
    float lane = area.top - 2.4f;
    for (auto [x0, x1] : G::Spans(area.outline, lane))
        for (float x = std::ceil(x0 / 2.5f) * 2.5f; x + 1.3f < x1; x += 2.5f)
            body->AddLine({{x, lane}, {x + 1.3f, lane}}, 0.16f, look.patternColor);
    ScatterSpots(body, area.outline, area.top, area.depth, Shade(look.fill, 0.8f), rng, 0.15f, 0.12f);
}

// A crate's cross and inner frame, over the whole box.
void CrateCross(SceneryRenderer* body, const ArenaPiece& piece, const MaterialLook& look) {
    // Works from centre and size instead of the outline, with the strokes moved 0.18 in from the
    // inked edge.
    Vector2 c = piece.center, h = piece.size * 0.5f - Vector2{0.18f, 0.18f};
    body->AddLine({c + Vector2{-h.x, -h.y}, c + Vector2{h.x, h.y}}, 0.18f, look.patternColor);
    body->AddLine({c + Vector2{-h.x, h.y}, c + Vector2{h.x, -h.y}}, 0.18f, look.patternColor);
    body->AddLine({c + Vector2{-h.x, -h.y}, c + Vector2{h.x, -h.y}, c + Vector2{h.x, h.y}, c + Vector2{-h.x, h.y}},
                  0.16f, look.patternColor, true);
}

// Picks the painter for the look's pattern. The row patterns differ only in row height, joint
// spacing and line width: bricks are 0.5 high and 1.1 long, panels 1.6 by 3.2. Crates ignore the
// clipped area and cover the whole box.
void PatternArt(SceneryRenderer* body, const ArenaPiece& piece, const MaterialLook& look,
                const std::vector<Vector2>& outline, RandomSource& rng) {
    PatternArea area = PatternAreaOf(piece, outline);
    const std::vector<Vector2>& o = area.outline;
    float strip = look.topThickness;
    Color c = look.patternColor;
    switch (look.pattern) {
    case Pattern::None: break;
    case Pattern::Road: Road(body, area, look, rng); break;
    case Pattern::Planks: RowsAndJoints(body, o, area.top, area.depth, strip, 0.45f, 2.6f, c, 0.06f); break;
    case Pattern::Bricks: RowsAndJoints(body, o, area.top, area.depth, strip, 0.5f, 1.1f, c, 0.07f); break;
    case Pattern::Blocks: RowsAndJoints(body, o, area.top, area.depth, strip, 1.1f, 2.2f, c, 0.08f); break;
    case Pattern::Tiles: RowsAndJoints(body, o, area.top, area.depth, strip, 1.0f, 1.0f, c, 0.05f); break;
    case Pattern::Panels: RowsAndJoints(body, o, area.top, area.depth, strip, 1.6f, 3.2f, c, 0.07f); break;
    case Pattern::Spots: ScatterSpots(body, o, area.top, area.depth, c, rng, 0.22f, 0.14f); break;
    case Pattern::Strata: Strata(body, o, area.top, area.depth, c, rng); break;
    case Pattern::Cracks:
        Cracks(body, o, area.top, area.depth, c, rng, piece.material == Material::Basalt ? 0.09f : 0.06f);
        break;
    case Pattern::CrateX: CrateCross(body, piece, look); break;
    }
}

// The lit strip along every edge that faces the sky, with its trim (grass, snow, rivets...).
void LitTop(GameObject* object, SceneryRenderer* body, const std::vector<Vector2>& outline, const MaterialLook& look,
            int order, RandomSource& rng) {
    std::vector<G::Segment> edges = G::TopEdges(outline);
    // Two slots up, above the ink at +1, so blades and puffs break over the outline while the
    // strip stays under it.
    SceneryRenderer* trim = AddScenery(object, ArenaSorting::kPieces, order * 4 + 2);
    for (const G::Segment& e : edges) {
        Vector2 down{0, -look.topThickness};
        // A faint shadow from 1 to 1.4 thicknesses down softens the step from the strip to the
        // fill.
        body->AddPolygon({e.a + down * 1.4f, e.b + down * 1.4f, e.b + down, e.a + down}, look.deep.WithAlpha(0.25f));
        body->AddPolygon({e.a, e.b, e.b + down, e.a + down}, look.top);
        body->AddLine({e.a + Vector2{0, -0.05f}, e.b + Vector2{0, -0.05f}}, 0.07f, look.highlight);
    }
    // Runs after the loop, so drips and moss near a corner are added after the neighbouring edge's
    // strip.
    TopTrimArt(trim, body, edges, look, rng);
}

// Clouds are puffy on their underside too.
void CloudUnderside(SceneryRenderer* body, const std::vector<Vector2>& outline, const MaterialLook& look,
                    RandomSource& rng) {
    // Passing the points in reverse flips the winding, so TopEdges picks out the underside instead
    // of the top.
    for (const G::Segment& e : G::TopEdges({outline.rbegin(), outline.rend()}, 0.45f)) {
        float length = Vector2::Distance(e.a, e.b);
        for (float s = 0.4f; s < length - 0.3f; s += rng.Range(0.7f, 1.1f))
            body->AddCircle(Lerp(e.a, e.b, s / length), rng.Range(0.3f, 0.45f), look.deep);
    }
}

// Paints grounds, platforms and walls from back to front: fill, pattern, lit strip and, for
// clouds, the underside, all in the body. The ink is a separate renderer one slot higher, so the
// outline covers the ends of body shapes that reach the edge.
void SolidArt(GameObject* object, const ArenaPiece& piece, int order, RandomSource& rng) {
    std::vector<Vector2> outline = piece.Outline();
    MaterialLook look = LookOf(piece);
    SceneryRenderer* body = AddScenery(object, ArenaSorting::kPieces, order * 4);
    SolidFill(body, outline, look);
    PatternArt(body, piece, look, outline, rng);
    LitTop(object, body, outline, look, order, rng);
    if (piece.material == Material::Cloud) CloudUnderside(body, outline, look, rng);
    auto* ink = AddScenery(object, ArenaSorting::kPieces, order * 4 + 1);
    ink->AddLine(outline, kOutline, kInk, true);
}

// The box a piece's outline fills.
struct Bounds {
    // BoundsOf fills these by position, so their order matters.
    float minX, maxX, bottom, top;
};

Bounds BoundsOf(const std::vector<Vector2>& outline) {
    float minX = outline[0].x, maxX = outline[0].x;
    for (Vector2 p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    return {minX, maxX, G::MinY(outline), G::MaxY(outline)};
}

// A stem into the ground and a spotted cap over the pad. The stem reaches down into the ground
// (the fighters' floor is y = 0) and is drawn behind it, so it shows only above; the fighters pass
// in front of it.
void MushroomPad(GameObject* object, SceneryRenderer* r, Bounds b, const MaterialLook& look, int order) {
    float cx = (b.minX + b.maxX) * 0.5f, w = b.maxX - b.minX;
    // Three units under the floor or the pad's bottom, whichever is lower: a pad with its bottom
    // at 2 gets a foot at -3, one at -1 gets -4.
    const float foot = std::min(b.bottom, 0.0f) - 3;
    // The stem takes one slot in the back decorations' layer, so order is used without the factor
    // of four.
    auto* stem = AddScenery(object, ArenaSorting::kBackDecorations, order);
    // Narrows from 0.34 to 0.26 of the pad's width and ends 0.1 inside the cap, which hides the
    // joint.
    std::vector<Vector2> stemShape{{cx - w * 0.17f, foot}, {cx + w * 0.17f, foot},
                                   {cx + w * 0.13f, b.bottom + 0.1f}, {cx - w * 0.13f, b.bottom + 0.1f}};
    stem->AddPolygon(stemShape, Color{0.96f, 0.9f, 0.8f, 1});
    stem->AddLine(stemShape, kOutline, kInk, true);
    std::vector<Vector2> cap;
    for (int i = 0; i <= 20; ++i) {
        // Half an ellipse from right to left in 21 points. Its crown stands 0.3 above the top of
        // the piece's box.
        float a = kPi * static_cast<float>(i) / 20.0f;
        cap.push_back({cx + std::cos(a) * w * 0.5f, b.bottom + std::sin(a) * (b.top - b.bottom + 0.3f)});
    }
    r->AddGradientPolygon(cap, look.top, look.deep);
    r->AddEllipse({cx, b.bottom + 0.05f}, {w * 0.5f, 0.12f}, look.deep);
    // The cosine follows the dome: the spot near the middle sits at about 0.74 of the height, the
    // outer two at about 0.56 and 0.54.
    for (float s : {-0.3f, 0.05f, 0.32f})
        r->AddEllipse({cx + s * w, b.bottom + (b.top - b.bottom) * (0.55f + 0.2f * std::cos(s * 5))},
                      {w * 0.07f, w * 0.05f}, look.patternColor);
    r->AddLine(cap, kOutline, kInk, true);
}

void CloudPad(SceneryRenderer* r, const std::vector<Vector2>& outline, Bounds b, const MaterialLook& look) {
    r->AddGradientPolygon(outline, look.top, look.deep);
    // Puffs evenly along the top, the first and last over the ends, about 0.7 apart.
    const float inset = 0.35f, span = std::max(b.maxX - b.minX - 2 * inset, 0.0f);
    // A pad 4 wide has a span of 3.3, which rounds to 5 gaps and so 6 puffs 0.66 apart. At least
    // one gap keeps the division below valid on a pad no wider than the two insets.
    const int gaps = std::max(1, static_cast<int>(std::lround(span / 0.7f)));
    for (int i = 0; i <= gaps; ++i)
        r->AddCircle({b.minX + inset + span * static_cast<float>(i) / static_cast<float>(gaps), b.top - 0.1f}, 0.42f, look.top);
    r->AddLine(outline, kOutline * 0.8f, Shade(look.deep, 0.7f), true);
}

// A striped spring pad: dark base plate, yellow and ink diagonal stripes, bright lip, and chevrons
// that say "up this way".
void SpringPad(SceneryRenderer* r, const std::vector<Vector2>& outline, Bounds b, const MaterialLook& look) {
    r->AddPolygon(outline, Color{0.17f, 0.18f, 0.24f, 1});
    float h = b.top - b.bottom;
    // Stripes lean right by the pad's height, so the first starts that far left of the pad to
    // reach its upper left corner. Each is 0.45 wide with an equal gap, and clipping trims what
    // overhangs the outline.
    for (float x = b.minX - h; x < b.maxX; x += 0.9f) {
        std::vector<Vector2> stripe{{x, b.bottom}, {x + 0.45f, b.bottom}, {x + 0.45f + h, b.top}, {x + h, b.top}};
        auto clipped = G::ClipConvex(stripe, outline);
        if (!clipped.empty()) r->AddPolygon(clipped, look.fill);
    }
    r->AddLine({{b.minX + 0.05f, b.top - 0.08f}, {b.maxX - 0.05f, b.top - 0.08f}}, 0.12f, look.top);
    r->AddLine(outline, kOutline, kInk, true);
    float cx = (b.minX + b.maxX) * 0.5f;
    for (float dx : {-1.2f, 0.0f, 1.2f}) {
        // Leaves out chevrons whose centre is within 0.5 of the pad's ends: the outer pair needs a
        // pad about 3.4 wide, so one 3 wide shows just the middle one.
        if (std::fabs(dx) > (b.maxX - b.minX) * 0.5f - 0.5f) continue;
        float y = b.top + 0.35f;
        r->AddLine({{cx + dx - 0.3f, y}, {cx + dx, y + 0.3f}, {cx + dx + 0.3f, y}}, 0.1f, look.fill.WithAlpha(0.75f));
    }
}

// Takes no random source, so bouncy pieces look the same for every seed. Materials other than the
// two named here get the spring pad.
void BouncyArt(GameObject* object, const ArenaPiece& piece, int order) {
    std::vector<Vector2> outline = piece.Outline();
    MaterialLook look = LookOf(piece);
    Bounds bounds = BoundsOf(outline);
    auto* r = AddScenery(object, ArenaSorting::kPieces, order * 4);
    if (piece.material == Material::Mushroom) MushroomPad(object, r, bounds, look, order);
    else if (piece.material == Material::CloudBounce) CloudPad(r, outline, bounds, look);
    else SpringPad(r, outline, bounds, look);
}

// Gives the system a child object of its own, so it can be placed apart from the piece. Callers
// set shape, speeds and colours on the returned pointer.
ParticleSystem* AddParticles(GameObject* parent, const char* name, Vector2 position, int layer, int order) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetPosition(position);
    auto* p = go->AddComponent<ParticleSystem>();
    p->sortingLayerOrder = layer;
    p->sortingOrder = order;
    return p;
}

// The waving surface and body of a pool, calmer and brighter for lava than for water.
void LiquidSurface(GameObject* object, Bounds b, const MaterialLook& look, bool lava, int order, RandomSource& rng) {
    GameObject* surface = GameObject::Create("surface", object->transform());
    // LiquidRenderer treats its origin as the resting surface and spreads half its width to each
    // side, so the child goes to the middle of the top edge.
    surface->transform()->SetPosition(Vector2{(b.minX + b.maxX) * 0.5f, b.top});
    auto* liquid = surface->AddComponent<LiquidRenderer>();
    liquid->sortingLayerOrder = ArenaSorting::kHazards;
    liquid->sortingOrder = order * 4;
    liquid->width = b.maxX - b.minX;
    // The drawing is at least 30 deep even where the piece is shallower: a pool 4 deep still gets
    // a body of 30.
    liquid->depth = std::max(b.top - b.bottom, 30.0f);
    // Radians, almost a full turn, so that neighbouring pools do not move in step.
    liquid->phase = rng.Range(0.0f, 6.0f);
    if (lava) {
        liquid->surface = look.top;
        liquid->shallow = look.fill;
        liquid->deep = look.deep;
        liquid->backWave = Color{1.0f, 0.78f, 0.2f, 1};
        liquid->amplitude = 0.12f;
        liquid->wavelength = 4.5f;
        // About one crest every 5.6 seconds, roughly half the pace of the water below.
        liquid->speed = 0.18f;
        liquid->lineWidth = 0.16f;
    } else {
        liquid->surface = look.top.WithAlpha(0.95f);
        // An alpha under 1 lets the back wave show through the front body.
        liquid->shallow = look.fill.WithAlpha(0.86f);
        liquid->deep = look.deep.WithAlpha(0.97f);
        liquid->backWave = Mix(look.fill, look.top, 0.3f).WithAlpha(0.7f);
        liquid->amplitude = 0.16f;
        liquid->wavelength = 3.2f;
        liquid->speed = 0.35f;
    }
}

void WaterSparkles(GameObject* object, Bounds b, int order) {
    float width = b.maxX - b.minX;
    auto* foam = AddParticles(object, "sparkle", {(b.minX + b.maxX) * 0.5f, b.top + 0.05f}, ArenaSorting::kHazards,
                              order * 4 + 1);
    // The emitter is sized from the pool's width and the rate below grows with it, so wide pools
    // sparkle as densely as narrow ones: 12 wide gives a rate of 6.
    foam->shape = {EmitterShape::Cone, width * 0.5f, 80, ConeAxis::Up};
    foam->startSpeed = {0.02f, 0.1f};
    foam->startLifetime = {0.6f, 1.4f};
    foam->startSize = {0.08f, 0.16f};
    foam->startColor = Color::White().WithAlpha(0.8f);
    foam->endColor = Color::White().WithAlpha(0);
    foam->emissionRate = width * 0.5f;
}

// Lava lights the air above it and keeps bubbling and spitting embers.
void LavaGlowAndEmbers(GameObject* object, Bounds b, int order) {
    float width = b.maxX - b.minX, cx = (b.minX + b.maxX) * 0.5f;
    GameObject* glowObject = GameObject::Create("glow", object->transform());
    // The glow is 3.6 tall, so raising its centre by 1.8 rests its lower edge on the surface.
    glowObject->transform()->SetPosition(Vector2{cx, b.top + 1.8f});
    auto* glow = glowObject->AddComponent<GradientRenderer>();
    glow->sortingLayerOrder = ArenaSorting::kPieces;
    // Below zero, so it lies behind every piece whose order is 0 or more.
    glow->sortingOrder = -1;
    glow->size = {width, 3.6f};
    // The same colour with zero alpha, so the glow fades out upwards without changing hue.
    glow->top = Color{1, 0.45f, 0.1f, 0};
    glow->bottom = Color{1, 0.45f, 0.1f, 0.35f};

    // Released 0.15 under the surface but sorted one slot above the liquid, so the bubbles show in
    // front of it instead of being covered.
    auto* bubbles = AddParticles(object, "bubbles", {cx, b.top - 0.15f}, ArenaSorting::kHazards, order * 4 + 1);
    bubbles->shape = {EmitterShape::Cone, width * 0.5f, 8, ConeAxis::Up};
    bubbles->startSpeed = {0.2f, 0.6f};
    bubbles->startLifetime = {0.5f, 1.1f};
    bubbles->startSize = {0.25f, 0.6f};
    bubbles->endSizeFactor = 0.3f;
    bubbles->startColorChoices = {Color{1, 0.8f, 0.25f, 1}, Color{1, 0.55f, 0.1f, 1}, Color{1, 0.92f, 0.5f, 1}};
    bubbles->endColor = Color{0.8f, 0.15f, 0.05f, 0};
    bubbles->emissionRate = width * 0.45f;

    // Faster, smaller and rarer than the bubbles: a pool 10 wide gets a rate of 1.2 against their
    // 4.5.
    auto* embers = AddParticles(object, "embers", {cx, b.top}, ArenaSorting::kHazards, order * 4 + 2);
    embers->shape = {EmitterShape::Cone, width * 0.5f, 20, ConeAxis::Up};
    embers->startSpeed = {1.0f, 2.6f};
    embers->startLifetime = {1.0f, 2.2f};
    embers->startSize = {0.06f, 0.12f};
    embers->gravityModifier = 0.05f;
    embers->look = ParticleLook::Streak;
    embers->streakSeconds = 0.08f;
    embers->startColor = Color{1, 0.85f, 0.4f, 1};
    embers->endColor = Color{1, 0.3f, 0.05f, 0};
    embers->emissionRate = width * 0.12f;
}

// Expects lava or water, since whatever is not lava is drawn as water; Build sends just those two
// here.
void LiquidArt(GameObject* object, const ArenaPiece& piece, int order, RandomSource& rng) {
    Bounds bounds = BoundsOf(piece.Outline());
    bool lava = piece.material == Material::Lava;
    LiquidSurface(object, bounds, LookOf(piece), lava, order, rng);
    if (lava) LavaGlowAndEmbers(object, bounds, order);
    else WaterSparkles(object, bounds, order);
}

void SpikeArt(GameObject* object, const ArenaPiece& piece, int order) {
    std::vector<Vector2> outline = piece.Outline();
    MaterialLook look = LookOf(piece);
    auto* r = AddScenery(object, ArenaSorting::kPieces, order * 4);
    r->AddGradientPolygon(outline, look.fill, look.deep);
    for (const G::Segment& e : G::TopEdges(outline)) {
        float length = Vector2::Distance(e.a, e.b);
        // The width is stretched to fit whole teeth: an edge 2 long gets 3 teeth of about 0.67,
        // and one shorter than 0.6 gets a single narrower tooth.
        int count = std::max(1, static_cast<int>(length / 0.6f));
        float w = length / static_cast<float>(count);
        Vector2 dir = (e.b - e.a) / length;
        for (int i = 0; i < count; ++i) {
            Vector2 a = e.a + dir * (w * static_cast<float>(i)), b = a + dir * w;
            // The tip rises straight up, not at right angles to the edge, so teeth on a slope
            // still point at the sky.
            Vector2 tip = (a + b) * 0.5f + Vector2{0, 0.8f};
            r->AddPolygon({a, b, tip}, look.patternColor);
            // A darker right half over the full triangle gives the tooth two faces.
            r->AddPolygon({(a + b) * 0.5f, b, tip}, Shade(look.patternColor, 0.7f));
            // Left open at the base, where the outline added after the teeth supplies the line.
            r->AddLine({a, tip, b}, 0.06f, kInk);
            r->AddLine({tip + Vector2{-0.02f, -0.08f}, Lerp(tip, a, 0.45f)}, 0.04f, look.top);
        }
    }
    r->AddLine(outline, kOutline, kInk, true);
}

void ElectricArt(GameObject* object, const ArenaPiece& piece, int order) {
    std::vector<Vector2> outline = piece.Outline();
    MaterialLook look = LookOf(piece);
    float top = G::MaxY(outline), bottom = G::MinY(outline);
    float minX = outline[0].x, maxX = outline[0].x;
    for (Vector2 p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    // The longer side decides the arc's direction, and a square counts as vertical.
    bool vertical = top - bottom >= maxX - minX;
    Vector2 c{(minX + maxX) * 0.5f, (top + bottom) * 0.5f};
    // The emitters' centres stand 0.4 inside the ends: a piece 1 wide and 5 tall gets an arc 4.2
    // long.
    Vector2 a = vertical ? Vector2{c.x, bottom + 0.4f} : Vector2{minX + 0.4f, c.y};
    Vector2 b = vertical ? Vector2{c.x, top - 0.4f} : Vector2{maxX - 0.4f, c.y};

    auto* r = AddScenery(object, ArenaSorting::kPieces, order * 4);
    // Two emitters with yellow and ink warning bands.
    for (Vector2 end : {a, b}) {
        Vector2 half = vertical ? Vector2{0.45f, 0.35f} : Vector2{0.35f, 0.45f};
        std::vector<Vector2> box{end - half, {end.x + half.x, end.y - half.y}, end + half, {end.x - half.x, end.y + half.y}};
        r->AddPolygon(box, look.fill);
        r->AddLine(box, 0.06f, look.top, true);
        r->AddCircle(end, 0.16f, look.patternColor);
        r->AddLine(box, kOutline, kInk, true);
    }
    GameObject* glowObject = GameObject::Create("glow", object->transform());
    // The object stands at the piece's centre, so the capsules and arcs below take their end
    // points relative to c.
    glowObject->transform()->SetPosition(c);
    auto* glow = glowObject->AddComponent<SceneryRenderer>();
    glow->sortingLayerOrder = ArenaSorting::kHazards;
    glow->sortingOrder = order * 4;
    // Two translucent capsules overlap, so the glow is strongest along the middle.
    glow->AddCapsule(a - c, b - c, 0.55f, look.patternColor.WithAlpha(0.12f));
    glow->AddCapsule(a - c, b - c, 0.25f, look.patternColor.WithAlpha(0.18f));

    auto* arcs = glowObject->AddComponent<ElectricArcRenderer>();
    arcs->sortingLayerOrder = ArenaSorting::kHazards;
    // One slot above the glow, so the bright arcs are not dulled by it.
    arcs->sortingOrder = order * 4 + 1;
    arcs->from = a - c;
    arcs->to = b - c;
    arcs->arcs = 2;
}

void VoidArt(GameObject* object, const ArenaPiece& piece) {
    std::vector<Vector2> outline = piece.Outline();
    float top = G::MaxY(outline);
    float minX = outline[0].x, maxX = outline[0].x;
    for (Vector2 p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    // The pit darkens towards the kill line in one soft band, then stays black down past the
    // view. The band ends opaque over the top of the opaque floor: two see-through shapes that
    // only meet would let the sky show through the soft edges where they meet, a hard light seam.
    constexpr Color kDark{0.02f, 0.02f, 0.05f, 1};
    constexpr float kBandAbove = 10, kBandBelow = 4, kOverlap = 1;
    GameObject* shadow = GameObject::Create("abyss", object->transform());
    shadow->transform()->SetPosition(Vector2{(minX + maxX) * 0.5f, top});
    auto* fade = shadow->AddComponent<GradientRenderer>();
    fade->sortingLayerOrder = ArenaSorting::kPitShadow;
    fade->sortingOrder = 1;
    fade->size = {maxX - minX, kBandAbove + kBandBelow};
    // The box is centred on its offset: 14 tall and shifted up by 3, it reaches from 4 below the
    // piece's top edge to 10 above it.
    fade->offset = {0, (kBandAbove - kBandBelow) * 0.5f};
    fade->top = kDark.WithAlpha(0);
    fade->bottom = kDark;
    auto* floor = shadow->AddComponent<SceneryRenderer>();
    floor->sortingLayerOrder = ArenaSorting::kPitShadow;
    float w = (maxX - minX) * 0.5f;
    // One unit above the band's lower end, so floor and band overlap from -4 to -3.
    const float floorTop = -kBandBelow + kOverlap;
    floor->AddPolygon({{-w, -40}, {w, -40}, {w, floorTop}, {-w, floorTop}}, kDark);
}

} // namespace

void Build(GameObject* object, const ArenaPiece& piece, int order, int seed) {
    // Gives each piece a repeatable sequence of its own: seed 2 and order 5 start from 2 * 7919 +
    // 5 = 15843. While orders stay below 7919, pieces of neighbouring seeds do not share a start.
    RandomSource rng(static_cast<uint64_t>(seed) * 7919u + static_cast<uint64_t>(order));
    switch (piece.kind) {
    case PieceKind::Ground:
    case PieceKind::Platform:
    case PieceKind::Wall: SolidArt(object, piece, order, rng); break;
    case PieceKind::Bouncy: BouncyArt(object, piece, order); break;
    case PieceKind::Kill:
        switch (piece.material) {
        case Material::Lava:
        case Material::Water: LiquidArt(object, piece, order, rng); break;
        case Material::Spikes: SpikeArt(object, piece, order); break;
        case Material::Electric: ElectricArt(object, piece, order); break;
        // A killing piece of any other material shows as a dark pit.
        default: VoidArt(object, piece); break;
        }
        break;
    }
}

} // namespace vf::PieceArt
