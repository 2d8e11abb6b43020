// The menus' fighter made from the fight's rig: every part and joint piece is there at its size,
// bent limbs stay joined, the weapon hand is at the forearm's end, the drawing order is the
// fight's, and its pictures fill their frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/PreviewFigure.h"
#include "core/rig/RigTuning.h"
#include "platform/render/VectorDrawing.h"
#include "ui/FighterFigure.h"

namespace vf {
namespace {

const RigTuning& Rig() { return **RigTuning::Load(); }

float Length(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

// The piece of a rig part (not its joint piece).
const FighterFigure::Piece* PieceOf(const FighterFigure& figure, const std::string& part) {
    for (const FighterFigure::Piece& piece : figure.pieces)
        if (piece.part == part && piece.radius == Rig().Part(part)->radius) return &piece;
    return nullptr;
}

TEST(PreviewFigure, HasEveryPieceOfTheRigAtItsSizeWithTheLimbsStillJoined) {
    const FighterFigure figure = PreviewFigure::FromRig(Rig());
    int couplings = 0;
    for (const RigJoint& joint : Rig().joints) couplings += joint.coupling;
    EXPECT_EQ(figure.pieces.size(), Rig().parts.size() + static_cast<size_t>(couplings));
    EXPECT_FLOAT_EQ(figure.outlineWidth, Rig().outlineWidth);
    for (const RigPart& part : Rig().parts) {
        SCOPED_TRACE(part.name);
        const FighterFigure::Piece* piece = PieceOf(figure, part.name);
        ASSERT_NE(piece, nullptr);
        EXPECT_NEAR(Length(piece->from, piece->to), part.circle ? 0 : Length(part.from, part.to), 1e-4f);
    }

    // A limb hangs from the end of the one above it, however both are turned.
    struct Chain {
        const char *upper, *lower;
    } chains[] = {{"Cuisse1", "Pied1"}, {"Cuisse2", "Pied2"}, {"Bras1", "main1"}, {"Bras2", "main2"}};
    for (const Chain& chain : chains) {
        SCOPED_TRACE(std::string(chain.upper) + " / " + chain.lower);
        const FighterFigure::Piece* upper = PieceOf(figure, chain.upper);
        const FighterFigure::Piece* lower = PieceOf(figure, chain.lower);
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        EXPECT_LT(Length(upper->to, lower->from), 1e-4f);
        // The round piece over that joint sits on it.
        for (const FighterFigure::Piece& piece : figure.pieces)
            if (piece.part == chain.lower && &piece != lower) {
                EXPECT_LT(Length(piece.from, lower->from), 1e-4f);
            }
        EXPECT_NE(upper->to.x, upper->from.x) << "the stance bends it";
    }
    const FighterFigure::Piece* forearm = PieceOf(figure, "main2");
    EXPECT_LT(Length(figure.hand, forearm->to), 1e-4f) << "the grip is at the forearm's end in this rig";
    EXPECT_TRUE(forearm->weaponArm);
    EXPECT_TRUE(PieceOf(figure, "Bras2")->weaponArm);
    EXPECT_FALSE(PieceOf(figure, "main1")->weaponArm);

    const FighterFigure::Piece* head = figure.Head();
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->radius, Rig().Part("Tete")->radius);
    // The fight's order: the head over the body, the weapon arm over everything, so it goes last.
    EXPECT_TRUE(figure.pieces.back().weaponArm);
    EXPECT_GT(head - &figure.pieces.front(), PieceOf(figure, "Corps1") - &figure.pieces.front());
}

TEST(PreviewFigure, ItsPicturesFillTheFrameAroundTheFighter) {
    const FighterFigure figure = PreviewFigure::FromRig(Rig());
    const FighterFigure::Pictures pictures = figure.Draw();
    float lowest = 1, highest = -1, left = 1, right = -1;
    for (const auto* drawing : {pictures.body.get(), pictures.weaponArm.get(), pictures.outline.get(),
                                pictures.headOutline.get()})
        for (const VectorLayer& layer : drawing->layers) {
            const Vector2 a = layer.shape == VectorShape::Circle ? layer.center : layer.from;
            const Vector2 b = layer.shape == VectorShape::Circle ? layer.center : layer.to;
            for (Vector2 p : {a, b}) {
                lowest = std::min(lowest, p.y - layer.radius);
                highest = std::max(highest, p.y + layer.radius);
                left = std::min(left, p.x - layer.radius);
                right = std::max(right, p.x + layer.radius);
            }
        }
    // The tall side spans the frame exactly; nothing sticks out on the other.
    EXPECT_NEAR(highest - lowest, 1, 1e-4f);
    EXPECT_GE(left, -0.5f - 1e-4f);
    EXPECT_LE(right, 0.5f + 1e-4f);
    EXPECT_NEAR(lowest, -0.5f, 1e-4f);
    // Drawing y runs down: the head is near the top of the frame.
    EXPECT_LT(pictures.headOutline->layers.at(0).center.y, -0.3f);
    EXPECT_EQ(pictures.headOutline->layers.size(), 1u);
    EXPECT_NEAR(pictures.InFrame(figure.Head()->from).y, -pictures.headOutline->layers[0].center.y, 1e-5f);
}

} // namespace
} // namespace vf
