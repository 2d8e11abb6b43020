// A fighter as the menus draw it: the ragdoll's pieces (capsules and circles in the rig's units, y
// up) in one pose, back to front, with where the head and the weapon hand are. The assembly makes it
// from the fight's rig so a preview is the same fighter; Draw turns it into pictures the way the
// fight draws a fighter: the body in white (tinted with the body colour), one outline silhouette
// behind it, the head's outline apart (faces that cover the whole head hide it), and the weapon
// arm on its own so the weapon goes between the body and that arm.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vf {

class VectorDrawing;

struct FighterFigure {
    struct Piece {
        std::string part; // the rig part it shows (a joint piece: the part it sits on)
        Vector2 from, to; // the same point for a circle
        float radius = 0;
        bool weaponArm = false;
        bool head = false;
    };
    std::vector<Piece> pieces; // back to front, the head (one circle) included
    float outlineWidth = 0;
    Vector2 hand; // where the weapon is held

    // The head piece; null when there is none.
    const Piece* Head() const;

    struct Pictures {
        std::shared_ptr<const VectorDrawing> body, weaponArm, outline, headOutline;
        // The frame the pictures fill: a square around the figure, in rig units.
        Vector2 frameCenter;
        float frameSize = 1;

        // A rig point as a fraction of the frame from its centre (-0.5..0.5, y up).
        Vector2 InFrame(Vector2 rigPoint) const { return (rigPoint - frameCenter) / frameSize; }
    };
    // Empty pictures (and a frame of 1) for a figure without pieces.
    Pictures Draw() const;
};

} // namespace vf
