/*
 * Turns a posed figure into four vector drawings that share one square frame, so they line up when
 * laid over each other at the same size. Draw first measures the pieces with their outline, then
 * adds each piece twice: at its own size to the body or weapon arm, and grown by outlineWidth to
 * an outline.
 */
#include "ui/FighterFigure.h"

#include <algorithm>

#include "platform/core/Bounds2D.h"
#include "platform/render/VectorDrawing.h"

namespace vf {
namespace {

// Drawing units: the frame is 1 x 1 around (0, 0) with y down.
VectorLayer PieceLayer(const FighterFigure::Piece& piece, float grow, const FighterFigure::Pictures& frame) {
    auto point = [&frame](Vector2 p) {
        Vector2 f = frame.InFrame(p);
        // InFrame has y up and the drawing has y down, hence the sign.
        return Vector2{f.x, -f.y};
    };
    VectorLayer layer;
    layer.radius = (piece.radius + grow) / frame.frameSize;
    layer.fill = Color::White();
    // Equal ends mark a circle; anything else becomes a capsule.
    if (piece.from == piece.to) {
        layer.shape = VectorShape::Circle;
        layer.center = point(piece.from);
    } else {
        layer.shape = VectorShape::Capsule;
        layer.from = point(piece.from);
        layer.to = point(piece.to);
    }
    return layer;
}

} // namespace

const FighterFigure::Piece* FighterFigure::Head() const {
    auto head = std::find_if(pieces.begin(), pieces.end(), [](const Piece& p) { return p.head; });
    return head == pieces.end() ? nullptr : &*head;
}

FighterFigure::Pictures FighterFigure::Draw() const {
    Pictures pictures;
    Bounds2D bounds;
    for (const Piece& piece : pieces) {
        const float r = piece.radius + outlineWidth;
        bounds.Encapsulate(Bounds2D::FromCenter(piece.from, {r, r}));
        bounds.Encapsulate(Bounds2D::FromCenter(piece.to, {r, r}));
    }
    auto body = std::make_shared<VectorDrawing>(), arm = std::make_shared<VectorDrawing>(),
         outline = std::make_shared<VectorDrawing>(), headOutline = std::make_shared<VectorDrawing>();
    // A figure without pieces keeps the frame size of 1, so InFrame never divides by zero for it.
    if (!bounds.IsEmpty()) {
        pictures.frameCenter = bounds.Center();
        // The longer side sets the square: a figure 2 wide and 3 high gets a frame of 3, with 0.5
        // spare on the left and right.
        pictures.frameSize = std::max(bounds.Size().x, bounds.Size().y);
    }
    for (const Piece& piece : pieces) {
        (piece.weaponArm ? arm : body)->layers.push_back(PieceLayer(piece, 0, pictures));
        (piece.head ? headOutline : outline)->layers.push_back(PieceLayer(piece, outlineWidth, pictures));
    }
    pictures.body = std::move(body);
    pictures.weaponArm = std::move(arm);
    pictures.outline = std::move(outline);
    pictures.headOutline = std::move(headOutline);
    return pictures;
}

} // namespace vf
