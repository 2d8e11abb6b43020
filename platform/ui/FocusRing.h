// The ring drawn around a focused control while keys or a gamepad are in use: a rounded band a
// little outside the control's shape, following its press squash, over a thin dark edge so it reads
// on light and dark controls alike, breathing gently so the eye finds it. One colour per focus: the
// shared one and each player's. The game sets the style to its palette.
#pragma once

#include <array>

#include "platform/core/Math.h"

namespace vf {

class UiBatch;
struct UiNode;

struct FocusRingStyle {
    // The shared focus, player 1's, player 2's.
    std::array<Color, 3> colors{Color{1, 1, 1, 1}, Color{0.3f, 0.7f, 1, 1}, Color{1, 0.35f, 0.4f, 1}};
    Color edge{0, 0, 0, 0.85f};
    float width = 6;     // UI units
    float edgeWidth = 2; // on each side of the band
    float gap = 5;       // between the control and the band
    float breathe = 0.3f; // how much the band's opacity dips, 0..1, once a second
};

namespace FocusRing {
// Adds the ring of the control at `node` (its Image's corner radius rounds it) to the batch.
void Draw(UiBatch& batch, const UiNode& node, Color color, const FocusRingStyle& style, double seconds);
} // namespace FocusRing

} // namespace vf
