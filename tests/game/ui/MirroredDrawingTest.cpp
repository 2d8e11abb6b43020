// A mirrored picture: every kind of shape lands on the other side of the vertical centre line,
// arcs keep covering the same (mirrored) part of their circle, and mirroring twice gives the
// picture back.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/VectorDrawing.h"
#include "ui/MirroredDrawing.h"

namespace vf {
namespace {

// The picture holds one layer of each of six shapes, addressed below by its order in the text. The
// shapes are placed or turned off the centre line, because a symmetrical one would look right even
// if it were not mirrored.
TEST(MirroredDrawing, PutsEveryShapeOnTheOtherSideAndTwiceGivesThePictureBack) {
    auto drawing = VectorDrawing::Parse(R"({"layers": [
        {"shape": "circle", "center": [0.2, 0.1], "radius": 0.1, "fill": "#ffffff"},
        {"shape": "ellipse", "center": [-0.1, 0], "radii": [0.1, 0.05], "rotation": 30, "fill": "#ffffff"},
        {"shape": "capsule", "from": [0.1, 0.2], "to": [0.3, -0.1], "radius": 0.03, "fill": "#ffffff"},
        {"shape": "polygon", "points": [[0.1, 0], [0.3, 0.1], [0.2, 0.3]], "fill": "#ffffff"},
        {"shape": "roundedRect", "center": [0.25, -0.2], "size": [0.1, 0.2], "rotation": -20, "fill": "#ffffff"},
        {"shape": "arc", "center": [0.1, 0], "radius": 0.2, "startAngle": 10, "endAngle": 80,
         "stroke": "#000000", "strokeWidth": 0.02}
    ]})",
                                          "test.json");
    ASSERT_TRUE(drawing.Ok()) << drawing.Error();
    auto mirrored = MirroredDrawing(*drawing);
    ASSERT_EQ(mirrored->layers.size(), drawing->layers.size());
    // Mirroring changes the sign of x and leaves y alone.
    EXPECT_FLOAT_EQ(mirrored->layers[0].center.x, -0.2f);
    EXPECT_FLOAT_EQ(mirrored->layers[0].center.y, 0.1f);
    // A turn changes its direction in a mirror, so 30 degrees becomes -30.
    EXPECT_FLOAT_EQ(mirrored->layers[1].rotation, -30);
    EXPECT_FLOAT_EQ(mirrored->layers[2].to.x, -0.3f);
    EXPECT_FLOAT_EQ(mirrored->layers[3].points[1].x, -0.3f);
    EXPECT_FLOAT_EQ(mirrored->layers[4].rotation, 20);

    // The arc's middle point (at 45 degrees) mirrors onto the new arc's middle.
    const VectorLayer& arc = drawing->layers[5];
    const VectorLayer& flipped = mirrored->layers[5];
    // Finds the point halfway along an arc, turning degrees into radians. For 10 to 80 the angle
    // is 45, which gives about (0.241, 0.141); a mirror takes angle t to 180 - t, so the new arc
    // covers 100 to 170 with its ends swapped, and its middle at 135 gives about (-0.241, 0.141).
    auto mid = [](const VectorLayer& l) {
        const float a = (l.startAngle + l.endAngle) * 0.5f * 3.14159265f / 180;
        return Vector2{l.center.x + l.radius * std::cos(a), l.center.y + l.radius * std::sin(a)};
    };
    EXPECT_LT(flipped.startAngle, flipped.endAngle) << "still drawn in the arc's own direction";
    EXPECT_NEAR(mid(flipped).x, -mid(arc).x, 1e-5f);
    EXPECT_NEAR(mid(flipped).y, mid(arc).y, 1e-5f);
    EXPECT_FLOAT_EQ(flipped.endAngle - flipped.startAngle, arc.endAngle - arc.startAngle);

    auto back = MirroredDrawing(*mirrored);
    // Fields that a layer's shape does not use are compared too. Points must match exactly, since
    // changing a sign twice loses nothing, while angles are allowed float rounding.
    for (size_t i = 0; i < drawing->layers.size(); ++i) {
        SCOPED_TRACE(i);
        const VectorLayer &a = drawing->layers[i], &b = back->layers[i];
        EXPECT_EQ(a.center, b.center);
        EXPECT_EQ(a.from, b.from);
        EXPECT_EQ(a.to, b.to);
        EXPECT_EQ(a.points, b.points);
        EXPECT_FLOAT_EQ(a.rotation, b.rotation);
        EXPECT_FLOAT_EQ(a.startAngle, b.startAngle);
        EXPECT_FLOAT_EQ(a.endAngle, b.endAngle);
    }
}

} // namespace
} // namespace vf
