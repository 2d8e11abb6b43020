// Every face and weapon picture the catalogue names must load and draw where the game puts it: inside its
// 1 x 1 box, on the head for ordinary faces, over the whole head for full-head faces, above it for the crown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/JsonReader.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
namespace {

const std::vector<std::string> kOrdinaryFaces = {
    "random", "smile", "grin", "angry", "shades", "wink", "surprised", "sleepy", "determined", "tongue",
    "cyclops", "mustache", "beard", "nerd", "pirate", "ninja", "cat", "clown", "zombie", "vampire",
    "heart_eyes", "dizzy", "crying", "monocle", "visor", "star_eyes", "champion"};
const std::vector<std::string> kFullHeadFaces = {"robot", "skull", "pumpkin", "alien", "bear",
                                                 "frog", "knight", "astronaut", "tiger", "panda"};
const std::vector<std::string> kWeapons = {
    "random", "sword", "hammer", "katana", "plasma_blade", "saw", "spear", "knife", "scythe", "axe", "shield",
    "boot", "gloves", "javelin", "ice_cream", "brush", "pickaxe", "guitar", "wand", "iron_hand",
    "gem_gauntlet", "pistol", "rifle", "bazooka", "bow", "grenade_launcher", "portal_gun", "boomerang", "yoyo",
    "grappling_hook", "shuriken", "magnifier", "paper_fan"};
const char* const kCrown = "Faces/champion_crown";

// Drawn at this many pixels per drawing unit; edges feather half a pixel past the true outline.
constexpr float kScale = 200.0f;
constexpr float kFeather = 1.0f / kScale;

std::vector<std::string> AllPictures() {
    std::vector<std::string> names;
    for (const auto& id : kOrdinaryFaces) names.push_back("Faces/" + id);
    for (const auto& id : kFullHeadFaces) names.push_back("Faces/" + id);
    names.push_back(kCrown);
    for (const auto& id : kWeapons) names.push_back("Weapons/" + id);
    return names;
}

// The picture's triangles in drawing units (loading failures are reported and give an empty mesh).
Mesh2D Drawn(const std::string& name) {
    std::string path = std::string(VEXFOLD_SOURCE_DATA_DIR) + "/Art/" + name + ".json";
    Result<nlohmann::json> json = JsonReader::ReadFile(path);
    Mesh2D mesh;
    if (!json) {
        ADD_FAILURE() << json.Error();
        return mesh;
    }
    Result<VectorDrawing> drawing = VectorDrawing::FromJson(*json, path);
    if (!drawing) {
        ADD_FAILURE() << drawing.Error();
        return mesh;
    }
    drawing->Draw(mesh, Affine2D::Scale(kScale));
    for (Vertex2D& v : mesh.vertices) {
        v.x /= kScale;
        v.y /= kScale;
    }
    return mesh;
}

float FarthestFromCentre(const Mesh2D& mesh) {
    float farthest = 0;
    for (const Vertex2D& v : mesh.vertices) farthest = std::max(farthest, std::hypot(v.x, v.y));
    return farthest;
}

// True when p lies in a triangle drawn fully opaque (the body of a fill, not its feathered rim).
bool CoveredOpaque(const Mesh2D& mesh, Vector2 p) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex2D& a = mesh.vertices[mesh.indices[i]];
        const Vertex2D& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex2D& c = mesh.vertices[mesh.indices[i + 2]];
        if (a.color.a < 1 || b.color.a < 1 || c.color.a < 1) continue;
        float d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
        float d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
        float d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST(ArtFilesTest, EveryCataloguePictureLoadsAndDrawsInsideItsBox) {
    for (const std::string& name : AllPictures()) {
        SCOPED_TRACE(name);
        Mesh2D mesh = Drawn(name);
        ASSERT_FALSE(mesh.IsEmpty());
        for (const Vertex2D& v : mesh.vertices) {
            ASSERT_LE(std::fabs(v.x), 0.6f + kFeather) << "x out of the box at y = " << v.y;
            ASSERT_LE(std::fabs(v.y), 0.6f + kFeather) << "y out of the box at x = " << v.x;
        }
    }
}

TEST(ArtFilesTest, OrdinaryFacesStayOnTheHeadCircle) {
    // Features may overlap the head's own outline but never hang off it.
    for (const std::string& id : kOrdinaryFaces) {
        SCOPED_TRACE(id);
        EXPECT_LE(FarthestFromCentre(Drawn("Faces/" + id)), 0.53f);
    }
}

TEST(ArtFilesTest, FullHeadFacesHideTheWholeHeadCircle) {
    // The game still fills the head in the fighter's colour underneath; none of it may show through.
    for (const std::string& id : kFullHeadFaces) {
        SCOPED_TRACE(id);
        Mesh2D mesh = Drawn("Faces/" + id);
        std::vector<Vector2> showing;
        for (float r : {0.0f, 0.2f, 0.35f, 0.45f, 0.5f}) {
            for (int step = 0; step < 48; ++step) {
                float angle = static_cast<float>(step) * 7.5f * kDeg2Rad;
                Vector2 p{r * std::cos(angle), r * std::sin(angle)};
                if (!CoveredOpaque(mesh, p)) showing.push_back(p);
            }
        }
        EXPECT_TRUE(showing.empty()) << "the head shows at " << showing.size() << " points, e.g. ("
                                     << showing.front().x << ", " << showing.front().y << ")";
    }
}

TEST(ArtFilesTest, ChampionCrownSitsOnTopOfTheHead) {
    Mesh2D mesh = Drawn(kCrown);
    float lowest = -1, highest = 1;
    for (const Vertex2D& v : mesh.vertices) {
        lowest = std::max(lowest, v.y);
        highest = std::min(highest, v.y);
    }
    EXPECT_LT(lowest, -0.2f);   // stays clear of the eyes
    EXPECT_LT(highest, -0.5f);  // rises above the head circle
}

} // namespace
} // namespace vf
