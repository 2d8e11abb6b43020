// Vector drawings: the JSON format, its error messages, and drawing with tint and mirroring.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/VectorDrawing.h"

namespace vf::test {
namespace {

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
    std::string error;
    auto drawing = VectorDrawing::Parse(kFace, "face.json", error);
    ASSERT_TRUE(drawing) << error;
    EXPECT_TRUE(error.empty());
    ASSERT_EQ(drawing->layers.size(), 7u);
    const auto& l = drawing->layers;
    EXPECT_EQ(l[0].shape, VectorShape::Circle);
    EXPECT_FLOAT_EQ(l[0].radius, 0.5f);
    ASSERT_TRUE(l[0].fill && l[0].stroke);
    EXPECT_FLOAT_EQ(l[0].strokeWidth, 0.03f);
    EXPECT_EQ(l[1].shape, VectorShape::Ellipse);
    EXPECT_FLOAT_EQ(l[1].rotation, 10);
    EXPECT_EQ(l[2].to, (Vector2{0.2f, 0.2f}));
    EXPECT_EQ(l[3].points.size(), 3u);
    EXPECT_EQ(l[4].strokeStyle.cap, LineCap::Butt);
    EXPECT_EQ(l[4].strokeStyle.join, LineJoin::Miter);
    EXPECT_FLOAT_EQ(l[4].strokeWidthEnd, 0.01f);
    EXPECT_NEAR(l[5].fill->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(l[6].endAngle, 160);
    EXPECT_FALSE(l[6].fill);
}

TEST(VectorDrawingTest, ErrorsNameTheSourceAndTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 0.1, "fill": "#000000"},
                        {"shape": "circle", "center": [0, 0], "radius": 0.1, "fill": "#000000"},
                        {"shape": "circle", "center": [0, 0], "radius": "big", "fill": "#000000"}]})",
         "layers[2].radius: expected a number"},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "fill": "#000000"}]})",
         "layers[0].radius: missing; expected a number"},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": -1, "fill": "#000000"}]})",
         "layers[0].radius: must be greater than 0"},
        {R"({"layers": [{"shape": "circle", "center": [0], "radius": 1, "fill": "#000000"}]})",
         "layers[0].center: expected [x, y] with two numbers"},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1, "fill": "red"}]})",
         "layers[0].fill: expected a colour like \"#rrggbb\" or \"#rrggbbaa\""},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radious": 1, "fill": "#000000"}]})",
         "layers[0].radious: unknown field"},
        {R"({"layers": [{"shape": "hexagon"}]})",
         "layers[0].shape: unknown value \"hexagon\"; expected one of \"circle\", \"ellipse\", \"capsule\", "
         "\"polygon\", \"polyline\", \"roundedRect\", \"arc\""},
        {R"({"layers": [{"center": [0, 0]}]})", "layers[0].shape: missing; expected a name"},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1}]})",
         "layers[0]: needs a \"fill\" or a \"stroke\" colour"},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1, "stroke": "#000000"}]})",
         "layers[0].strokeWidth: missing; expected a number"},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1, "fill": "#000000", "strokeWidth": 1}]})",
         "layers[0].strokeWidth: given without a \"stroke\" colour"},
        {R"({"layers": [{"shape": "polygon", "points": [[0, 0], [1, 0]], "fill": "#000000"}]})",
         "layers[0].points: needs at least 3 points"},
        {R"({"layers": [{"shape": "polygon", "points": [[0, 0], [1, 0], [1, "x"]], "fill": "#000000"}]})",
         "layers[0].points[2]: expected [x, y] with two numbers"},
        {R"({"layers": [{"shape": "polyline", "points": [[0, 0], [1, 0]], "fill": "#000000"}]})",
         "layers[0].fill: unknown field"},
        {R"({"layers": [{"shape": "arc", "center": [0, 0], "radius": 1, "startAngle": 0, "endAngle": 90}]})",
         "layers[0].stroke: missing; arc layers need a stroke colour"},
        {R"({"layers": [{"shape": "polyline", "points": [[0, 0], [1, 0]], "stroke": "#000000", "strokeWidth": 1,
                         "cap": "square"}]})",
         "layers[0].cap: unknown value \"square\"; expected one of \"round\", \"butt\""},
        {R"({"layers": [{"shape": "roundedRect", "center": [0, 0], "size": [1, 0], "fill": "#000000"}]})",
         "layers[0].size: both values must be greater than 0"},
        {R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": 1e60, "fill": "#000000"}]})",
         "layers[0].radius: expected a finite number"},
        {R"({"layers": [5]})", "layers[0]: expected an object"},
        {R"({"layers": {}})", "layers: expected a list of layers"},
        {R"({})", "layers: missing; expected a list of layers"},
        {R"({"layers": [], "scale": 2})", "scale: unknown field"},
        {R"([1, 2])", "(top level): expected an object with \"layers\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(VectorDrawing::Parse(c.json, "data/Faces/angry.json", error)) << c.json;
        EXPECT_EQ(error, std::string("data/Faces/angry.json: ") + c.error);
    }
}

TEST(VectorDrawingTest, BrokenJsonSaysWhereTheSyntaxFails) {
    std::string error;
    EXPECT_FALSE(VectorDrawing::Parse("{\n  \"layers\": [\n    {\"shape\": }\n  ]\n}", "face.json", error));
    EXPECT_EQ(error.rfind("face.json: invalid JSON: ", 0), 0u) << error;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(VectorDrawingTest, LoadsFilesAndNamesTheOnesItCannotRead) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vexfold_vector_drawing_test";
    std::filesystem::create_directories(dir);
    std::filesystem::path good = dir / "good.json", bad = dir / "bad.json";
    std::ofstream(good) << kFace;
    std::ofstream(bad) << R"({"layers": [{"shape": "circle", "center": [0, 0], "radius": true, "fill": "#000"}]})";

    std::string error;
    auto drawing = VectorDrawing::LoadFile(good.string(), error);
    ASSERT_TRUE(drawing) << error;
    EXPECT_EQ(drawing->layers.size(), 7u);
    EXPECT_FALSE(VectorDrawing::LoadFile(bad.string(), error));
    EXPECT_EQ(error, bad.string() + ": layers[0].radius: expected a number");
    EXPECT_FALSE(VectorDrawing::LoadFile((dir / "missing.json").string(), error));
    EXPECT_EQ(error, (dir / "missing.json").string() + ": cannot be opened");
    std::filesystem::remove_all(dir);
}

TEST(VectorDrawingTest, TintMultipliesEveryLayerColour) {
    std::string error;
    auto drawing = VectorDrawing::Parse(kFace, "face.json", error);
    ASSERT_TRUE(drawing);
    Mesh2D plain, tinted;
    const Affine2D xf = Affine2D::TRS({640, 360}, 0, {200, 200});
    drawing->Draw(plain, xf);
    drawing->Draw(tinted, xf, {0.5f, 1, 0, 0.5f});
    ASSERT_EQ(plain.vertices.size(), tinted.vertices.size());
    ASSERT_FALSE(plain.vertices.empty());
    for (size_t i = 0; i < plain.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.r, plain.vertices[i].color.r * 0.5f);
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.g, plain.vertices[i].color.g);
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.b, 0);
        EXPECT_FLOAT_EQ(tinted.vertices[i].color.a, plain.vertices[i].color.a * 0.5f);
    }
}

class VectorDrawingRenderTest : public OffscreenTest {};

TEST_F(VectorDrawingRenderTest, FlipMirrorsThePictureAboutItsCentre) {
    // A dot on the drawing's right side lands on the left when flipped, at the mirrored pixel.
    std::string error;
    auto drawing = VectorDrawing::Parse(
        R"({"layers": [{"shape": "circle", "center": [0.3, -0.1], "radius": 0.1, "fill": "#ffffff"}]})", "dot.json",
        error);
    ASSERT_TRUE(drawing) << error;
    const Affine2D xf = Affine2D::TRS({640, 360}, 0, {200, 200});
    drawing->Draw(mesh_, xf);
    CapturedFrame normal = Render(mesh_);
    mesh_.Clear();
    drawing->Draw(mesh_, xf, Color::White(), true);
    CapturedFrame flipped = Render(mesh_);
    EXPECT_EQ(normal.At(700, 340), Color::White());
    EXPECT_EQ(normal.At(580, 340), Color::Black());
    EXPECT_EQ(flipped.At(580, 340), Color::White());
    EXPECT_EQ(flipped.At(700, 340), Color::Black());
}

TEST_F(VectorDrawingRenderTest, LayersDrawInOrderWithStrokesOverFills) {
    std::string error;
    auto drawing = VectorDrawing::Parse(R"({"layers": [
        {"shape": "roundedRect", "center": [0, 0], "size": [1, 1], "cornerRadius": 0.1, "fill": "#ff0000",
         "stroke": "#0000ff", "strokeWidth": 0.1},
        {"shape": "circle", "center": [0, 0], "radius": 0.2, "fill": "#00ff00"}]})",
                                        "stack.json", error);
    ASSERT_TRUE(drawing) << error;
    drawing->Draw(mesh_, Affine2D::TRS({640, 360}, 0, {400, 400}));
    CapturedFrame frame = Render(mesh_);
    EXPECT_EQ(frame.At(640, 360), (Color{0, 1, 0, 1})); // the circle on top
    EXPECT_EQ(frame.At(640, 240), (Color{1, 0, 0, 1})); // the fill
    EXPECT_EQ(frame.At(640, 161), (Color{0, 0, 1, 1})); // the stroke on the edge at y = 160
    EXPECT_EQ(frame.At(640, 130), Color::Black());
}

} // namespace
} // namespace vf::test
