/*
 * Draws the props in code: the functions that return a Drawing build a VectorDrawing through
 * Sketch, and the others add a SceneryRenderer or ParticleSystem to the object they are given or
 * to a child of it. Shapes are laid down in call order, so moving a call changes what covers what.
 * Coordinates are in units with y up, and Sketch flips them as it stores them. Nothing is kept
 * between calls, so the same arguments give the same picture.
 */
#include "core/props/PropArt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arenas/ArenaMaterials.h"
#include "arenas/ArenaSorting.h"
#include "arenas/SceneryRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/render/VectorDrawing.h"

namespace vf::PropArt {
namespace {

// Pen splits this width across a shape's edge, 0.04 outside and 0.04 inside.
constexpr float kLine = 0.08f;

// The parse result is not looked at, so the text must be a well-formed colour such as #ffd23c.
Color Hex(const char* text) {
    Color c;
    Color::FromHex(text, c);
    return c;
}

// Builds a drawing in the object's units, y up (drawings themselves are y down).
struct Sketch {
    std::shared_ptr<VectorDrawing> drawing = std::make_shared<VectorDrawing>();

    // Only positions go through here, so (0.38, 2.08) is stored as (0.38, -2.08); sizes and radii
    // are extents and keep their sign.
    static Vector2 Down(Vector2 p) { return {p.x, -p.y}; }
    // The returned reference points into drawing->layers, so each helper finishes its layer before
    // another is added. With ink false no stroke is set here, and Line then sets its own colour
    // and width.
    VectorLayer& Add(VectorShape shape, std::optional<Color> fill, bool ink) {
        VectorLayer& layer = drawing->layers.emplace_back();
        layer.shape = shape;
        layer.fill = fill;
        if (ink) {
            layer.stroke = kInk;
            layer.strokeWidth = kLine;
        }
        return layer;
    }
    void Poly(const std::vector<Vector2>& points, Color fill, bool ink = true) {
        VectorLayer& layer = Add(VectorShape::Polygon, fill, ink);
        for (Vector2 p : points) layer.points.push_back(Down(p));
    }
    // With no fill this is a bare outline, which Block, Bouncer and Mine lay over their painted
    // surface.
    void Rect(Vector2 center, Vector2 size, float corner, std::optional<Color> fill, bool ink = true) {
        VectorLayer& layer = Add(VectorShape::RoundedRect, fill, ink);
        layer.center = Down(center);
        layer.size = size;
        layer.cornerRadius = corner;
    }
    void Circle(Vector2 center, float radius, Color fill, bool ink = true) {
        VectorLayer& layer = Add(VectorShape::Circle, fill, ink);
        layer.center = Down(center);
        layer.radius = radius;
    }
    void Ellipse(Vector2 center, Vector2 radii, Color fill) {
        VectorLayer& layer = Add(VectorShape::Ellipse, fill, false);
        layer.center = Down(center);
        layer.radii = radii;
    }
    // The path is not closed for the caller: a closed figure repeats its first point, as the
    // crate's frame does.
    void Line(const std::vector<Vector2>& points, float width, Color color) {
        VectorLayer& layer = Add(VectorShape::Polyline, std::nullopt, false);
        for (Vector2 p : points) layer.points.push_back(Down(p));
        layer.stroke = color;
        layer.strokeWidth = width;
    }
};

// The rows and joints a material shows on a block: plank, brick and block courses, tiles and panels.
struct Courses {
    float row = 0;   // height of a course; none when 0
    float joint = 0; // spacing of the joints across a course; none when 0
};

// Patterns not listed get a row of 0, which sends BlockPattern to its cracks. CrateX is handled
// before this is called.
Courses CoursesOf(Pattern pattern) {
    switch (pattern) {
    case Pattern::Planks: return {0.3f, 1.6f};
    case Pattern::Bricks: return {0.35f, 0.8f};
    case Pattern::Blocks: return {0.6f, 1.0f};
    case Pattern::Tiles: return {0.5f, 0.5f};
    case Pattern::Panels: return {0.8f, 1.2f};
    default: return {};
    }
}

// half is half the block's size and top is the y at which the top strip begins, so the marks stay
// between the bottom edge and the strip.
void BlockPattern(Sketch& s, const MaterialLook& look, Vector2 half, float top) {
    const Color line = look.patternColor;
    if (look.pattern == Pattern::CrateX) {
        const Vector2 in{half.x - 0.16f, top - 0.12f};
        s.Line({{-in.x, -half.y + 0.14f}, {in.x, -half.y + 0.14f}, {in.x, in.y}, {-in.x, in.y}, {-in.x, -half.y + 0.14f}},
               0.07f, line);
        s.Line({{-in.x, -half.y + 0.14f}, {in.x, in.y}}, 0.09f, line);
        s.Line({{in.x, -half.y + 0.14f}, {-in.x, in.y}}, 0.09f, line);
        return;
    }
    const Courses courses = CoursesOf(look.pattern);
    if (courses.row <= 0) {
        // Stone with no courses: a few cracks, the same on every block of the size.
        s.Line({{-half.x * 0.5f, top - 0.2f}, {-half.x * 0.2f, 0}, {-half.x * 0.35f, -half.y * 0.5f}}, 0.05f, line);
        s.Line({{half.x * 0.3f, -half.y + 0.15f}, {half.x * 0.45f, -half.y * 0.2f}}, 0.05f, line);
        return;
    }
    int row = 0;
    // Each pass draws a course line and the joints hanging below it. Bricks with half {1, 0.5} and
    // top 0.4 give lines at 0.05 and -0.3; the next, -0.65, is past the limit of -0.4. The joints
    // stand at x -0.6 and 0.2 in the first row and at -0.2 and 0.6 in the second.
    for (float y = top - courses.row; y > -half.y + 0.1f; y -= courses.row, ++row) {
        s.Line({{-half.x + 0.08f, y}, {half.x - 0.08f, y}}, 0.05f, line);
        if (courses.joint <= 0) continue;
        // Odd rows move over by half a joint, so the joints of neighbouring courses do not line
        // up.
        const float shift = static_cast<float>(row % 2) * courses.joint * 0.5f;
        // The lowest course may be cut short, so its joints stop 0.04 above the bottom edge
        // instead of running out of the block.
        const float bottom = std::max(y - courses.row, -half.y + 0.04f);
        for (float x = -half.x + courses.joint * 0.5f + shift; x < half.x - 0.15f; x += courses.joint)
            s.Line({{x, y}, {x, bottom}}, 0.05f, line);
    }
}

// Outlined helpers on a scenery renderer: fill first, ink on top.
struct Pen {
    SceneryRenderer* r;
    void Circle(Vector2 c, float radius, Color fill) const {
        // The larger ink disc goes down first and the smaller fill covers its middle: a radius of
        // 0.2 gives 0.24 and 0.16, leaving a ring 0.08 wide. The radius must stay above 0.04 for
        // any fill to remain.
        r->AddCircle(c, radius + kLine * 0.5f, kInk);
        r->AddCircle(c, radius - kLine * 0.5f, fill);
    }
    void Stick(Vector2 a, Vector2 b, float radius, Color fill) const {
        r->AddCapsule(a, b, radius + kLine * 0.5f, kInk);
        r->AddCapsule(a, b, radius - kLine * 0.5f, fill);
    }
};

SceneryRenderer* AddScenery(GameObject* object, int layer, int order) {
    auto* r = object->AddComponent<SceneryRenderer>();
    r->sortingLayerOrder = layer;
    r->sortingOrder = order;
    return r;
}

ParticleSystem* AddParticles(GameObject* object, int order) {
    auto* p = object->AddComponent<ParticleSystem>();
    p->sortingLayerOrder = kEffectsLayer;
    p->sortingOrder = order;
    // In world space, particles already released do not move with the emitter, so a falling rock
    // leaves its trail behind.
    p->simulationSpace = SimulationSpace::World;
    return p;
}

} // namespace

Drawing Block(Material material, Vector2 size) {
    const MaterialLook& look = LookOf(material);
    const Vector2 half = size * 0.5f;
    // Small blocks get tighter corners: a shorter side of 0.4 gives 0.08, and from 0.6 up the
    // radius stays at 0.12.
    const float corner = std::min(0.12f, std::min(size.x, size.y) * 0.2f);
    // The strip takes at most 30 percent of the height, so a thin block still shows its material
    // beneath.
    const float strip = std::min(look.topThickness, size.y * 0.3f);
    Sketch s;
    s.Rect({0, 0}, size, corner, look.fill, false);
    // Spans -half.y to 0, shading the lower half before the pattern goes over both halves.
    s.Rect({0, -half.y * 0.5f}, {size.x, half.y}, corner, Mix(look.fill, look.deep, 0.3f), false);
    BlockPattern(s, look, half, half.y - strip);
    s.Rect({0, half.y - strip * 0.5f}, {size.x, strip}, corner, look.top, false);
    s.Line({{-half.x + corner, half.y - 0.05f}, {half.x - corner, half.y - 0.05f}}, 0.05f, look.highlight);
    // The outline comes last so that the ink lies over the ends of the strip and the shaded half.
    s.Rect({0, 0}, size, corner, std::nullopt);
    return s.drawing;
}

Drawing Bouncer(Vector2 size) {
    const Vector2 half = size * 0.5f;
    Sketch s;
    // Capping the corner at half the height gives a thin bouncer fully rounded ends rather than a
    // radius larger than it can hold.
    s.Rect({0, 0}, size, std::min(0.2f, half.y), Color::White(), false);
    // Chevrons pointing up, pale so the flash colour shows through them.
    const Color pale = Hex("#c8ccd8");
    // The chevrons are spaced from the left edge, not centred: a width of 3 puts them at -1, -0.3,
    // 0.4 and 1.1. Each reaches 0.18 to either side, and the limits keep that inside the body.
    for (float x = -half.x + 0.5f; x < half.x - 0.3f; x += 0.7f)
        s.Line({{x - 0.18f, -half.y * 0.3f}, {x, half.y * 0.35f}, {x + 0.18f, -half.y * 0.3f}}, 0.07f, pale);
    s.Line({{-half.x + 0.15f, half.y - 0.08f}, {half.x - 0.15f, half.y - 0.08f}}, 0.06f, Color::White());
    s.Rect({0, 0}, size, std::min(0.2f, half.y), std::nullopt);
    return s.drawing;
}

Drawing Mine() {
    Sketch s;
    // A plate striped in warning colours, under a riveted steel dome.
    s.Rect({0, 0.09f}, {1.3f, 0.18f}, 0.06f, Hex("#ffd23c"));
    // Gives five stripes, from -0.5 to 0.5, each leaning 0.08 to the right.
    for (float x = -0.5f; x < 0.6f; x += 0.25f)
        s.Poly({{x - 0.06f, 0.02f}, {x + 0.06f, 0.02f}, {x + 0.14f, 0.16f}, {x + 0.02f, 0.16f}}, Hex("#2b2f3d"), false);
    // The plate is outlined again because the stripes, reaching from 0.02 to 0.16, were painted
    // over its first outline.
    s.Rect({0, 0.09f}, {1.3f, 0.18f}, 0.06f, std::nullopt);
    std::vector<Vector2> dome;
    // Thirteen points trace the upper half of an ellipse from right to left, from (0.48, 0.18)
    // over (0, 0.5) to (-0.48, 0.18); the polygon's closing edge is the flat base on top of the
    // plate.
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi * static_cast<float>(i) / 12;
        dome.push_back({std::cos(a) * 0.48f, 0.18f + std::sin(a) * 0.32f});
    }
    s.Poly(dome, Hex("#4a4f5c"));
    s.Ellipse({-0.18f, 0.34f}, {0.14f, 0.06f}, Hex("#7a8190"));
    for (float x : {-0.3f, 0.0f, 0.3f}) s.Circle({x, 0.25f}, 0.035f, Hex("#9aa0ac"), false);
    s.Rect({0, 0.52f}, {0.22f, 0.08f}, 0.02f, Hex("#2b2f3d"), false);
    return s.drawing;
}

// The statue stands on y 0 and faces right. glowing changes only the eye and the mouth, so the two
// drawings can be swapped without the figure moving.
Drawing Statue(Material material, bool glowing) {
    const MaterialLook& look = LookOf(material);
    const Color stone = Mix(look.fill, look.top, 0.3f);
    const Color dark = Shade(stone, 0.78f);
    Sketch s;
    s.Rect({0, 0.45f}, {1.7f, 0.9f}, 0.08f, dark);
    s.Rect({0, 0.82f}, {1.7f, 0.16f}, 0.06f, look.top, false);
    // Neck and chest, then the head with its jaws apart at the front.
    s.Poly({{-0.6f, 0.9f}, {0.3f, 0.9f}, {0.4f, 1.5f}, {0.15f, 2.1f}, {-0.45f, 2.25f}, {-0.75f, 1.55f}}, stone);
    s.Poly({{-0.35f, 1.95f}, {0.15f, 2.35f}, {0.85f, 2.2f}, {1.1f, 1.95f}, {0.6f, 1.78f}}, stone);
    s.Poly({{-0.2f, 1.7f}, {0.6f, 1.62f}, {1.0f, 1.5f}, {0.85f, 1.38f}, {0.1f, 1.45f}}, dark);
    s.Poly({{-0.3f, 2.3f}, {-0.75f, 2.85f}, {-0.05f, 2.4f}}, dark);
    s.Poly({{0.05f, 2.35f}, {-0.2f, 2.8f}, {0.3f, 2.35f}}, dark);
    for (float y : {1.2f, 1.5f}) s.Line({{-0.5f, y}, {0.2f, y + 0.05f}}, 0.05f, Shade(stone, 0.65f));
    const Color eye = glowing ? Hex("#ffd23c") : kInk;
    s.Circle({0.38f, 2.08f}, 0.09f, eye, !glowing);
    if (glowing) {
        s.Circle({0.38f, 2.08f}, 0.04f, Color::White(), false);
        // The fire fills the gap between the jaws and is drawn after both, so it overlaps their
        // inner edges.
        s.Poly({{0.55f, 1.74f}, {1.02f, 1.9f}, {1.0f, 1.56f}, {0.6f, 1.64f}}, Hex("#ff9a2a"), false);
    }
    return s.drawing;
}

Drawing Bomb(float radius) {
    Sketch s;
    // Painted from back to front: the collar hides the fuse's lower end, and the body then hides
    // the collar's lower part. The fuse ends at (0.5, 1.55) times the radius, so at radius 0.4 its
    // tip is at (0.2, 0.62).
    s.Line({{0, radius * 1.1f}, {radius * 0.2f, radius * 1.45f}, {radius * 0.5f, radius * 1.55f}}, 0.09f, Hex("#c8a060"));
    s.Rect({0, radius * 0.98f}, {radius * 0.55f, radius * 0.3f}, 0.04f, Hex("#6a7082"));
    s.Circle({0, 0}, radius, Hex("#2b2f3d"));
    s.Ellipse({-radius * 0.35f, radius * 0.38f}, {radius * 0.28f, radius * 0.16f}, Hex("#5a6072"));
    s.Circle({-radius * 0.45f, radius * 0.45f}, radius * 0.07f, Hex("#c8ccd8"), false);
    return s.drawing;
}

Drawing Meteor(float radius) {
    Sketch s;
    // One factor for each of the eight corners, so the loop's count and this list must change
    // together. Corners sit 45 degrees apart between 0.78 and 1.05 radii, so the outline can reach
    // slightly past radius.
    const float bumps[] = {1.0f, 0.82f, 0.95f, 0.78f, 1.05f, 0.86f, 0.97f, 0.8f};
    std::vector<Vector2> rock;
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 8;
        rock.push_back(Vector2{std::cos(a), std::sin(a)} * (radius * bumps[i]));
    }
    s.Poly(rock, Hex("#5a4038"));
    const Color molten = Hex("#ff9a2a");
    s.Line({{-radius * 0.5f, radius * 0.2f}, {0, -radius * 0.1f}, {radius * 0.2f, -radius * 0.5f}}, 0.08f, molten);
    s.Line({{radius * 0.1f, radius * 0.5f}, {radius * 0.45f, radius * 0.15f}}, 0.07f, molten);
    s.Ellipse({-radius * 0.3f, radius * 0.4f}, {radius * 0.22f, radius * 0.12f}, Hex("#8a6a5a"));
    return s.drawing;
}

void LiftCables(GameObject* slot, float width, float riseUnits, int order) {
    GameObject* go = GameObject::Create("cables", slot->transform());
    SceneryRenderer* r = AddScenery(go, ArenaSorting::kBackDecorations, order);
    const Pen pen{r};
    // Cables hang 0.35 in from the lift's edges but at least 0.2 from the middle: a width of 3
    // gives 1.15, while a width of 1 would give 0.15 and is raised to 0.2. The top is 1.2 above
    // the full rise.
    const float x = std::max(width * 0.5f - 0.35f, 0.2f), top = riseUnits + 1.2f;
    for (float side : {-x, x}) {
        r->AddLine({{side, -0.2f}, {side, top}}, 0.07f, Hex("#3a3d44"));
        pen.Circle({side, top}, 0.2f, Hex("#8a92a0"));
    }
    r->AddLine({{-x, top + 0.2f}, {x, top + 0.2f}}, 0.12f, Hex("#4a4f5c"));
}

void Gear(GameObject* object, float radius, Color color, int order) {
    SceneryRenderer* r = AddScenery(object, ArenaSorting::kBackDecorations, order);
    const Pen pen{r};
    // The tooth count grows with the radius, rounded down, with a floor of six: 0.5 gives 3 and
    // becomes 6, while 1.5 gives 10.
    const int teeth = std::max(6, static_cast<int>(radius * 7));
    for (int i = 0; i < teeth; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(teeth);
        const Vector2 dir{std::cos(a), std::sin(a)};
        // Teeth start at 0.8 radii, inside the 0.86 disc drawn after them, so their inner ends are
        // hidden. With the rounded tip they reach 1.21 radii plus the ink, which matters when
        // gears are placed close together.
        pen.Stick(dir * (radius * 0.8f), dir * (radius * 1.08f), radius * 0.13f, color);
    }
    pen.Circle({0, 0}, radius * 0.86f, color);
    r->AddRing({0, 0}, radius * 0.6f, radius * 0.08f, Shade(color, 0.75f));
    pen.Circle({0, 0}, radius * 0.22f, Shade(color, 0.55f));
}

void Pivot(GameObject* turnstile, int order) {
    SceneryRenderer* r = AddScenery(turnstile, ArenaSorting::kPieces, order);
    const Pen pen{r};
    pen.Circle({0, 0}, 0.32f, Hex("#6a7082"));
    pen.Circle({0, 0}, 0.12f, Hex("#c8ccd8"));
}

void FuseSparks(GameObject* fuse) {
    ParticleSystem* p = AddParticles(fuse, 2);
    p->shape = {EmitterShape::Cone, 0.02f, 40, ConeAxis::Up};
    p->look = ParticleLook::Streak;
    p->startSpeed = {1.5f, 3};
    p->startLifetime = {0.15f, 0.3f};
    p->startSize = {0.04f, 0.07f};
    p->startColorChoices = {Hex("#fff4c0"), Hex("#ffd23c"), Hex("#ff9a2a")};
    p->endColor = Hex("#ff3a10").WithAlpha(0);
    p->gravityModifier = 0.3f;
    // Sparks live 0.3 seconds at most, so no more than about 12 are alive at once.
    p->emissionRate = 40;
}

void MeteorTrail(GameObject* rock) {
    ParticleSystem* p = AddParticles(rock, 0);
    p->shape = {EmitterShape::Circle, 0.35f, 25, ConeAxis::Up};
    p->startSpeed = {0.2f, 0.8f};
    p->startLifetime = {0.3f, 0.6f};
    p->startSize = {0.4f, 0.8f};
    p->endSizeFactor = 0.3f;
    p->startColorChoices = {Hex("#ffd23c"), Hex("#ff9a2a"), Hex("#ff5a1a")};
    // The end colour has no alpha, so the embers fade out as they shrink rather than vanish at
    // full strength.
    p->endColor = Hex("#4a4040").WithAlpha(0);
    p->emissionRate = 70;
}

void Flame(GameObject* fire, float lengthUnits) {
    ParticleSystem* core = AddParticles(fire, 1);
    core->shape = {EmitterShape::Cone, 0.2f, 8, ConeAxis::Right};
    core->startLifetime = {0.3f, 0.42f};
    // Speed is derived from the wanted length and the lifetimes: before drag, the slowest spark
    // covers exactly lengthUnits in the longest life of 0.42 seconds. A length of 4.2 gives speeds
    // from 10 to about 12.4.
    core->startSpeed = {lengthUnits / 0.42f, lengthUnits / 0.34f};
    core->startSize = {0.45f, 0.75f};
    core->endSizeFactor = 2.4f;
    core->startColorChoices = {Hex("#fff4c0"), Hex("#ffd23c"), Hex("#ff9a2a")};
    core->endColor = Hex("#c8280a").WithAlpha(0);
    core->drag = 0.8f;
    core->emissionRate = 150;
    // At 150 a second and at most 0.42 seconds of life about 63 are alive, well under this cap; a
    // longer life or higher rate must be checked against it.
    core->maxParticles = 120;
    // The smoke sits one order below the core, so the bright flame stays in front of it.
    ParticleSystem* smoke = AddParticles(fire, 0);
    smoke->shape = {EmitterShape::Cone, 0.3f, 14, ConeAxis::Right};
    smoke->startLifetime = {0.45f, 0.7f};
    smoke->startSpeed = {lengthUnits / 0.8f, lengthUnits / 0.6f};
    smoke->startSize = {0.6f, 1.0f};
    smoke->endSizeFactor = 2;
    smoke->startColor = Hex("#4a3a38").WithAlpha(0.45f);
    smoke->endColor = Hex("#4a3a38").WithAlpha(0);
    // Negative gravity lets the smoke drift upward while it travels along the jet.
    smoke->gravityModifier = -0.15f;
    smoke->emissionRate = 30;
}

} // namespace vf::PropArt
