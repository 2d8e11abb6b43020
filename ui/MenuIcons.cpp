/*
 * Describes each menu picture as a stack of vector layers on a one-by-one square, where a later
 * layer covers the earlier ones. Small helpers fill in one layer each, Make gathers them into a
 * drawing, and the gear and the drop compute their outlines point by point. Each public function
 * keeps its result in a thread_local pointer, so the layers are laid out on the first call and
 * later calls hand back the same drawing. The pointer is to const, so a caller that wants a
 * variant has to copy the drawing first.
 */
#include "ui/MenuIcons.h"

#include <cmath>
#include <initializer_list>

#include "platform/render/VectorDrawing.h"
#include "ui/Widgets.h"

namespace vf::MenuIcons {
namespace {

// Drawing units: 1 x 1 around (0, 0), y down.
constexpr Color kInk = Palette::Ink;
constexpr Color kGold = Palette::Gold;
constexpr Color kGoldDark{0.85f, 0.55f, 0.1f, 1};
constexpr Color kPaper = Palette::Text;
constexpr float kStroke = 0.07f;

VectorLayer Circle(Vector2 c, float r, Color fill, float stroke = kStroke) {
    VectorLayer l;
    l.shape = VectorShape::Circle;
    l.center = c;
    l.radius = r;
    l.fill = fill;
    // A stroke of 0 leaves the stroke fields at their defaults, for inner marks that want no ink
    // rim.
    if (stroke > 0) {
        l.stroke = kInk;
        l.strokeWidth = stroke;
    }
    return l;
}

VectorLayer Polygon(std::initializer_list<Vector2> points, Color fill, float stroke = kStroke) {
    VectorLayer l;
    l.shape = VectorShape::Polygon;
    l.points = points;
    l.fill = fill;
    if (stroke > 0) {
        l.stroke = kInk;
        l.strokeWidth = stroke;
    }
    return l;
}

// A line has one colour and no outline of its own, so the pictures rim it by drawing the same
// points twice: wide in ink, then narrower in the colour.
VectorLayer Line(std::initializer_list<Vector2> points, Color color, float width) {
    VectorLayer l;
    l.shape = VectorShape::Polyline;
    l.points = points;
    l.stroke = color;
    l.strokeWidth = width;
    // The same width at both ends, so the line does not taper.
    l.strokeWidthEnd = width;
    return l;
}

VectorLayer Box(Vector2 c, Vector2 size, float corner, Color fill, float stroke = kStroke) {
    VectorLayer l;
    l.shape = VectorShape::RoundedRect;
    l.center = c;
    l.size = size;
    l.cornerRadius = corner;
    l.fill = fill;
    if (stroke > 0) {
        l.stroke = kInk;
        l.strokeWidth = stroke;
    }
    return l;
}

// Angles are in degrees with 0 at the right, growing clockwise because y points down: 180 to 360
// is the upper half.
VectorLayer Arc(Vector2 c, float r, float from, float to, Color color, float width) {
    VectorLayer l;
    l.shape = VectorShape::Arc;
    l.center = c;
    l.radius = r;
    l.startAngle = from;
    l.endAngle = to;
    l.stroke = color;
    l.strokeWidth = width;
    return l;
}

std::shared_ptr<const VectorDrawing> Make(std::initializer_list<VectorLayer> layers) {
    auto drawing = std::make_shared<VectorDrawing>();
    drawing->layers = layers;
    return drawing;
}

// A small stick figure in a colour: head and body, for the player-count marks.
void AddFigure(VectorDrawing& d, float x, Color color) {
    // Both ink strokes go in before either coloured one; otherwise the ink of the legs would cut
    // across the coloured body where they join at y 0.2. The head comes last and sits over the top
    // of the body.
    d.layers.push_back(Line({{x, -0.05f}, {x, 0.24f}}, kInk, 0.2f));
    d.layers.push_back(Line({{x - 0.12f, 0.42f}, {x, 0.2f}, {x + 0.12f, 0.42f}}, kInk, 0.15f));
    d.layers.push_back(Line({{x, -0.05f}, {x, 0.24f}}, color, 0.12f));
    d.layers.push_back(Line({{x - 0.12f, 0.42f}, {x, 0.2f}, {x + 0.12f, 0.42f}}, color, 0.08f));
    d.layers.push_back(Circle({x, -0.22f}, 0.14f, color));
}

} // namespace

std::shared_ptr<const VectorDrawing> Gear() {
    thread_local std::shared_ptr<const VectorDrawing> gear = [] {
        VectorLayer teeth;
        teeth.shape = VectorShape::Polygon;
        const int kTeeth = 8;
        for (int i = 0; i < kTeeth * 4; ++i) {
            // Each tooth: two points out, two points in.
            const float a = (static_cast<float>(i) + 0.5f) * (2 * 3.14159265f) / (kTeeth * 4);
            // Each tooth takes four of the 32 points, 45 degrees in all. For the first, i = 0 and
            // 1 lie at 5.6 and 16.9 degrees on the outer radius, i = 2 and 3 at 28.1 and 39.4 on
            // the inner one.
            const float r = (i % 4 < 2) ? 0.46f : 0.34f;
            teeth.points.push_back({r * std::cos(a), r * std::sin(a)});
        }
        teeth.fill = kPaper;
        teeth.stroke = kInk;
        teeth.strokeWidth = kStroke;
        auto drawing = std::make_shared<VectorDrawing>();
        drawing->layers = {teeth, Circle({0, 0}, 0.15f, Color{0.33f, 0.38f, 0.52f, 1})};
        return drawing;
    }();
    return gear;
}

std::shared_ptr<const VectorDrawing> Coin() {
    // The dark disc of 0.3 under the gold one of 0.24 leaves a ring 0.06 wide. The shine, at
    // radius 0.36, runs over the rim outside that ring, at the upper left.
    thread_local auto coin = Make({Circle({0, 0}, 0.44f, kGold), Circle({0, 0}, 0.3f, kGoldDark, 0),
                                   Circle({0, 0}, 0.24f, kGold, 0),
                                   Polygon({{-0.07f, -0.14f}, {0.07f, -0.14f}, {0.07f, 0.14f}, {-0.07f, 0.14f}},
                                           kGoldDark, 0),
                                   Arc({0, 0}, 0.36f, 200, 250, Color{1, 1, 1, 0.75f}, 0.06f)});
    return coin;
}

std::shared_ptr<const VectorDrawing> BackArrow() {
    // The rim is half the difference of the widths: (0.3 - 0.16) / 2 = 0.07, the same as kStroke.
    thread_local auto arrow = Make({Line({{0.18f, -0.32f}, {-0.16f, 0}, {0.18f, 0.32f}}, kInk, 0.3f),
                                    Line({{0.18f, -0.32f}, {-0.16f, 0}, {0.18f, 0.32f}}, kPaper, 0.16f)});
    return arrow;
}

std::shared_ptr<const VectorDrawing> Video() {
    thread_local auto video =
        Make({Box({0, 0}, {0.9f, 0.66f}, 0.16f, Palette::Red),
              Polygon({{-0.12f, -0.18f}, {0.2f, 0}, {-0.12f, 0.18f}}, kPaper, 0.05f)});
    return video;
}

std::shared_ptr<const VectorDrawing> Padlock() {
    // The shackle is laid down before the body, whose top edge at 0.17 - 0.25 = -0.08 meets the
    // shackle's ends at y -0.1.
    thread_local auto padlock = Make({Arc({0, -0.1f}, 0.2f, 180, 360, kInk, 0.2f),
                                      Arc({0, -0.1f}, 0.2f, 180, 360, Color{0.75f, 0.79f, 0.88f, 1}, 0.09f),
                                      Box({0, 0.17f}, {0.64f, 0.5f}, 0.1f, kGold),
                                      Circle({0, 0.13f}, 0.07f, kInk, 0),
                                      Box({0, 0.24f}, {0.06f, 0.14f}, 0.03f, kInk, 0)});
    return padlock;
}

std::shared_ptr<const VectorDrawing> PaintDrop() {
    thread_local auto drop = [] {
        VectorLayer shape;
        shape.shape = VectorShape::Polygon;
        // A drop: a point at the top, round at the bottom.
        shape.points.push_back({0, -0.46f});
        // Seventeen points, 15 degrees apart, run from -30 through 90 (the bottom, at y 0.42) to
        // 210 degrees. The ends, at x 0.26 and -0.26, are close to where straight lines from the
        // tip touch the circle, so the sides run into the curve without a visible corner.
        for (int i = 0; i <= 16; ++i) {
            const float a = (-30 + 240.0f * static_cast<float>(i) / 16) * 3.14159265f / 180;
            shape.points.push_back({0.3f * std::cos(a), 0.12f + 0.3f * std::sin(a)});
        }
        shape.fill = Color::White();
        shape.stroke = kInk;
        shape.strokeWidth = kStroke;
        auto drawing = std::make_shared<VectorDrawing>();
        drawing->layers = {shape, Arc({0, 0.12f}, 0.18f, 110, 160, Color{1, 1, 1, 0.85f}, 0.07f)};
        return drawing;
    }();
    return drop;
}

std::shared_ptr<const VectorDrawing> CheckOn() {
    // The box has the size and corner of the one in CheckOff, so switching between the two
    // pictures does not move the outline.
    thread_local auto on = Make({Box({0, 0}, {0.8f, 0.8f}, 0.18f, Color{0.33f, 0.85f, 0.45f, 1}),
                                 Line({{-0.22f, 0.0f}, {-0.06f, 0.17f}, {0.24f, -0.18f}}, kInk, 0.22f),
                                 Line({{-0.22f, 0.0f}, {-0.06f, 0.17f}, {0.24f, -0.18f}}, kPaper, 0.1f)});
    return on;
}

std::shared_ptr<const VectorDrawing> CheckOff() {
    thread_local auto off = Make({Box({0, 0}, {0.8f, 0.8f}, 0.18f, Color{0.25f, 0.29f, 0.42f, 1})});
    return off;
}

std::shared_ptr<const VectorDrawing> Trophy() {
    // The handles come first so that the cup overlaps them: 90 to 270 degrees bulges left, -90 to
    // 90 bulges right. The ten-point star is last, on top of the cup.
    thread_local auto trophy =
        Make({Arc({-0.27f, -0.16f}, 0.14f, 90, 270, kInk, 0.13f), Arc({0.27f, -0.16f}, 0.14f, -90, 90, kInk, 0.13f),
              Arc({-0.27f, -0.16f}, 0.14f, 90, 270, kGold, 0.06f), Arc({0.27f, -0.16f}, 0.14f, -90, 90, kGold, 0.06f),
              Polygon({{-0.3f, -0.38f}, {0.3f, -0.38f}, {0.26f, -0.1f}, {0.12f, 0.08f}, {-0.12f, 0.08f}, {-0.26f, -0.1f}},
                      kGold),
              Box({0, 0.17f}, {0.1f, 0.2f}, 0.02f, kGoldDark),
              Box({0, 0.34f}, {0.46f, 0.14f}, 0.05f, kGold),
              Line({{-0.17f, -0.3f}, {-0.12f, -0.08f}}, Color{1, 1, 1, 0.7f}, 0.05f),
              Polygon({{0, -0.3f}, {0.045f, -0.21f}, {0.14f, -0.2f}, {0.07f, -0.135f}, {0.09f, -0.04f}, {0, -0.09f},
                       {-0.09f, -0.04f}, {-0.07f, -0.135f}, {-0.14f, -0.2f}, {-0.045f, -0.21f}},
                      kGoldDark, 0)});
    return trophy;
}

std::shared_ptr<const VectorDrawing> TwoPlayers() {
    thread_local std::shared_ptr<const VectorDrawing> two = [] {
        auto drawing = std::make_shared<VectorDrawing>();
        // At 0.2 either side, the inner feet end at x -0.08 and 0.08. That gap of 0.16 just holds
        // the 0.15 wide ink of the legs, so the figures stand close without overlapping.
        AddFigure(*drawing, -0.2f, Palette::Blue);
        AddFigure(*drawing, 0.2f, Palette::Red);
        return drawing;
    }();
    return two;
}

std::shared_ptr<const VectorDrawing> OnePlayer() {
    thread_local std::shared_ptr<const VectorDrawing> one = [] {
        auto drawing = std::make_shared<VectorDrawing>();
        AddFigure(*drawing, 0, Palette::Blue);
        return drawing;
    }();
    return one;
}

} // namespace vf::MenuIcons
