// Vector drawings: the JSON format, its error messages, and drawing with tint and mirroring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/VectorDrawing.h"

namespace vf::test {
namespace {

// One layer for each shape kind. The tests address layers by position, so a layer inserted in the
// middle shifts the indices in ParsesEveryShapeKind.
const char* kFace = R"({
  "layers": [
    {"shape": "circle", "center": [0, 0], "radius": 0.5, "fill": "#f2c9a0", "stroke": "#222222", "strokeWidth": 0.03},
    {"shape": "ellipse", "center": [-0.15, -0.1], "radii": [0.05, 0.08], "rotation": 10, "fill": "#222222"},
    {"shape": "capsule", "from": [-0.2, 0.2], "to": [0.2, 0.2], "radius": 0.03, "fill": "#802020"},
    {"shape": "polygon", "points": [[-0.3, -0.4], [0.3, -0.4], [0, -0.2]], "fill": "#ffcc00", "stroke": "#000000",
     "strokeWidth": 0.01},
    {"shape": "polyline", "points": [[-0.3, -0.3], [0, -0.35], [0.3, -0.3]], "closed": false, "stroke": "#222222",
     "strokeWidth": 0.05, "strokeWidthEnd": 0.01, "cap": "butt", "join": "miter"},
    {"shape": "roundedRect", "center": [0, 0.3], "size": [0.6, 0.15], "cornerRadius": 0.05, "rotation": 5,
     "fill": "#ffffff80"},
    {"shape": "arc", "center": [0, 0.1], "radius": 0.2, "startAngle": 20, "endAngle": 160, "stroke": "#222222",
     "strokeWidth": 0.04, "cap": "round"}
  ]
})";

TEST(VectorDrawingTest, ParsesEveryShapeKind) {
    Result<VectorDrawing> drawing = VectorDrawing::Parse(kFace, "face.json");
    // The checks below dereference the result, so a failed parse has to end the test here and
    // print its error.
    ASSERT_TRUE(drawing) << drawing.Error();
    ASSERT_EQ(drawing->layers.size(), 7u);
    const auto& l = drawing->layers;
    EXPECT_EQ(l[0].shape, VectorShape::Circle);
    EXPECT_FLOAT_EQ(l[0].radius, 0.5f);
    // Fill and stroke are optional values; both must be present before anything reads through
    // them.
    ASSERT_TRUE(l[0].fill && l[0].stroke);
    EXPECT_FLOAT_EQ(l[0].strokeWidth, 0.03f);
    EXPECT_EQ(l[1].shape, VectorShape::Ellipse);
    EXPECT_FLOAT_EQ(l[1].rotation, 10);
    EXPECT_EQ(l[2].to, (Vector2{0.2f, 0.2f}));
    EXPECT_EQ(l[3].points.size(), 3u);
    EXPECT_EQ(l[4].strokeStyle.cap, LineCap::Butt);
    EXPECT_EQ(l[4].strokeStyle.join, LineJoin::Miter);
    EXPECT_FLOAT_EQ(l[4].strokeWidthEnd, 0.01f);
    // The colour's fourth pair is its alpha: 80 in hex is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(l[5].fill->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(l[6].endAngle, 160);
    // The arc was written without a fill, and the absence must stay visible instead of turning
    // into a default colour.
    EXPECT_FALSE(l[6].fill);
}

// Compares the complete error text, so wording, order and number of the problems are all fixed.
// Parsing has to go on after the first problem, because several cases expect two.
TEST(VectorDrawingTest, ErrorsNameTheSourceAndTheFieldOfEveryProblem) {
    // Shared by the cases with a wrong or a missing shape, since both messages list the permitted
    // kinds.
    const std::string kShapes = R"("circle", "ellipse", "capsule", "polygon", "polyline", "roundedRect" or "arc")";
    struct Case {
        const char* json;
        std::vector<std::string> errors; // each after "data/Faces/angry.json: "
    };
    const std::vector<Case> cases = {
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 0.1, "fill": "#000000"},
                        {"shape": "circle", "center": [0, 0], "radius": 0.1, "fill": "#000000"},
                        {"shape": "circle", "center": [0, 0], "radius": "big", "fill": "#000000"}]})",
         {R"(layers[2].radius: expected a number above 0, got "big")"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "fill": "#000000"}]})",
         {"layers[0].radius: missing (expected a number above 0)"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": -1, "fill": "#000000"}]})",
         {"layers[0].radius: expected a number above 0, got -1"}},
        {R"({"layers": [{"shape": "circle", "center": [0], "radius": 1, "fill": "#000000"}]})",
         {"layers[0].center: expected [x, y] with two numbers, got [0]"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1, "fill": "red"}]})",
         {R"(layers[0].fill: expected a colour "#rrggbb" or "#rrggbbaa", got "red")"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radious": 1, "fill": "#000000"}]})",
         {R"(layers[0].radious: unknown field (expected "shape", "stroke", "strokeWidth", "fill", "center" or "radius"))",
          "layers[0].radius: missing (expected a number above 0)"}},
        {R"({"layers": [{"shape": "hexagon"}]})", {"layers[0].shape: expected " + kShapes + R"(, got "hexagon")"}},
        {R"({"layers": [{"center": [0, 0]}]})", {"layers[0].shape: missing (expected " + kShapes + ")"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1}]})",
         {R"(layers[0]: needs a "fill" or a "stroke" colour)"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1, "stroke": "#000000"}]})",
         {"layers[0].strokeWidth: missing (expected a number above 0)"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1, "fill": "#000000", "strokeWidth": 1}]})",
         {R"(layers[0].strokeWidth: given without a "stroke" colour)"}},
        {R"({"layers": [{"shape": "polygon", "points": [[0, 0], [1, 0]], "fill": "#000000"}]})",
         {"layers[0].points: expected at least 3 points, got 2"}},
        {R"({"layers": [{"shape": "polygon", "points": [[0, 0], [1, 0], [1, "x"]], "fill": "#000000"}]})",
         {R"(layers[0].points[2]: expected [x, y] with two numbers, got [1,"x"])"}},
        {R"({"layers": [{"shape": "polyline", "points": [[0, 0], [1, 0]], "fill": "#000000"}]})",
         {R"(layers[0].fill: unknown field (expected "shape", "stroke", "strokeWidth", "points", "closed", )"
          R"("strokeWidthEnd", "cap" or "join"))",
          "layers[0].stroke: missing (polyline layers need a stroke colour)"}},
        {R"({"layers": [{"shape": "arc", "center": [0, 0], "radius": 1, "startAngle": 0, "endAngle": 90}]})",
         {"layers[0].stroke: missing (arc layers need a stroke colour)"}},
        {R"({"layers": [{"shape": "polyline", "points": [[0, 0], [1, 0]], "stroke": "#000000", "strokeWidth": 1,
                         "cap": "square"}]})",
         {R"(layers[0].cap: expected "round" or "butt", got "square")"}},
        {R"({"layers": [{"shape": "roundedRect", "center": [0, 0], "size": [1, 0], "fill": "#000000"}]})",
         {"layers[0].size: expected [x, y] with both numbers above 0, got [1,0]"}},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1e60, "fill": "#000000"}]})",
         {"layers[0].radius: expected a number within float range, got 1e+60"}},
        {R"({"layers": [5, {"shape": "circle", "center": [0, 0], "radius": 1, "fill": "#000000"}, {"shape": "dot"}]})",
         {"layers[0]: expected an object, got 5", "layers[2].shape: expected " + kShapes + R"(, got "dot")"}},
        {R"({"layers": {}})", {"layers: expected an array, got {}"}},
        {R"({})", {"layers: missing (expected a value)"}},
        {R"({"layers": [], "scale": 2})", {R"(scale: unknown field (expected "layers"))"}},
        {R"([1, 2])", {"expected an object, got [1,2]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Result<VectorDrawing> drawing = VectorDrawing::Parse(c.json, "data/Faces/angry.json");
        ASSERT_FALSE(drawing.Ok());
        std::string expected;
        // Each problem gets its own line with the source name in front, and no line break follows
        // the last. The misspelt "radious" gives two lines: first the unknown field, then the
        // radius that is missing because of it.
        for (const std::string& error : c.errors)
            expected += (expected.empty() ? "" : "\n") + ("data/Faces/angry.json: " + error);
        EXPECT_EQ(drawing.Error(), expected);
    }
}

// The value after "shape" is missing on the third line of the text, so the parser's position must
// survive into the message.
TEST(VectorDrawingTest, BrokenJsonSaysWhereTheSyntaxFails) {
    Result<VectorDrawing> drawing = VectorDrawing::Parse("{\n  \"layers\": [\n    {\"shape\": }\n  ]\n}", "face.json");
    ASSERT_FALSE(drawing.Ok());
    // rfind with position 0 can match only at the start, which makes this a prefix test. The rest
    // of the message is left open, and is printed on failure.
    EXPECT_EQ(drawing.Error().rfind("face.json: parse error at line 3", 0), 0u) << drawing.Error();
}

// Draws the same picture twice and compares vertex by vertex. This relies on the tint changing
// colours only: the same vertices in the same order, or the pairs would not match.
TEST(VectorDrawingTest, TintMultipliesEveryLayerColour) {
    Result<VectorDrawing> drawing = VectorDrawing::Parse(kFace, "face.json");
    ASSERT_TRUE(drawing) << drawing.Error();
    Mesh2D plain, tinted;
    const Affine2D xf = Affine2D::TRS({640, 360}, 0, {200, 200});
    drawing->Draw(plain, xf);
    // A different factor for each kind of outcome: halved red, unchanged green, blue wiped out and
    // halved alpha. Mixed-up channels would show at once.
    drawing->Draw(tinted, xf, {0.5f, 1, 0, 0.5f});
    ASSERT_EQ(plain.vertices.size(), tinted.vertices.size());
    // Two empty meshes have equal sizes as well, and the loop would then check nothing.
    ASSERT_FALSE(plain.vertices.empty());
    for (size_t i = 0; i < plain.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.r, plain.vertices[i].color.r * 0.5f);
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.g, plain.vertices[i].color.g);
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.b, 0);
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.a, plain.vertices[i].color.a * 0.5f);
    }
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that render get a suite of
// their own. The base class supplies mesh_ and Render.
class VectorDrawingRenderTest : public OffscreenTest {};

TEST_F(VectorDrawingRenderTest, FlipMirrorsThePictureAboutItsCentre) {
    // A dot on the drawing's right side lands on the left when flipped, at the mirrored pixel.
    Result<VectorDrawing> drawing = VectorDrawing::Parse(
        R"({"layers": [{"shape": "circle", "center": [0.3, -0.1], "radius": 0.1, "fill": "#ffffff"}]})", "dot.json");
    ASSERT_TRUE(drawing) << drawing.Error();
    // One drawing unit becomes 200 pixels around (640, 360). The dot at (0.3, -0.1) lands on (700,
    // 340) with a radius of 20 pixels, and its mirror image on (580, 340).
    const Affine2D xf = Affine2D::TRS({640, 360}, 0, {200, 200});
    drawing->Draw(mesh_, xf);
    CapturedFrame normal = Render(mesh_);
    // Without this the first dot would still be in the mesh, and the flipped frame would show
    // both.
    mesh_.Clear();
    drawing->Draw(mesh_, xf, Color::White(), true);
    CapturedFrame flipped = Render(mesh_);
    // The samples are taken at the dot's centre, well away from the feathered rim, so the colours
    // can be compared exactly.
    EXPECT_EQ(normal.At(700, 340), Color::White());
    EXPECT_EQ(normal.At(580, 340), Color::Black());
    EXPECT_EQ(flipped.At(580, 340), Color::White());
    // The old place must be empty too; a flip that drew the picture twice would pass the check
    // before this one.
    EXPECT_EQ(flipped.At(700, 340), Color::Black());
}

// Samples one column from the centre upwards, so each pixel belongs to a different part of the
// stack and shows what was painted last there.
TEST_F(VectorDrawingRenderTest, LayersDrawInOrderWithStrokesOverFills) {
    Result<VectorDrawing> drawing = VectorDrawing::Parse(R"({"layers": [
        {"shape": "roundedRect", "center": [0, 0], "size": [1, 1], "cornerRadius": 0.1, "fill": "#ff0000",
         "stroke": "#0000ff", "strokeWidth": 0.1},
        {"shape": "circle", "center": [0, 0], "radius": 0.2, "fill": "#00ff00"}]})",
                                                         "stack.json");
    ASSERT_TRUE(drawing) << drawing.Error();
    // At 400 pixels per unit the square covers y = 160 to 560. Its stroke is 40 pixels wide and
    // centred on the edge, so it covers 140 to 180, and the circle covers 280 to 440.
    drawing->Draw(mesh_, Affine2D::TRS({640, 360}, 0, {400, 400}));
    CapturedFrame frame = Render(mesh_);
    EXPECT_EQ(frame.At(640, 360), (Color{0, 1, 0, 1})); // the circle on top
    // Row 240 lies between the stroke's inner side at 180 and the circle's top at 280, so only the
    // fill can colour it.
    EXPECT_EQ(frame.At(640, 240), (Color{1, 0, 0, 1})); // the fill
    EXPECT_EQ(frame.At(640, 161), (Color{0, 0, 1, 1})); // the stroke on the edge at y = 160
    // Ten pixels above the stroke's outer side at 140, beyond its feather, so the background must
    // show.
    EXPECT_EQ(frame.At(640, 130), Color::Black());
}

} // namespace
} // namespace vf::test
