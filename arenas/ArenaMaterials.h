// How each arena material looks: body colour and its shade further down, the lit strip along the
// faces that look at the sky, and the surface pattern. Used by the piece art and the thumbnails.
#pragma once

#include "arenas/ArenaLayout.h"
#include "platform/core/Math.h"

namespace vf {

// The ink of every outline, the same as the fighters'.
inline constexpr Color kInk{13 / 255.0f, 15 / 255.0f, 26 / 255.0f, 1};

enum class Pattern { None, Planks, Bricks, Blocks, Spots, Strata, Tiles, Panels, Cracks, CrateX, Road };
enum class TopTrim { None, Blades, Drips, Rivets, Puffs, Pebbles, Tar, Moss };

struct MaterialLook {
    Color fill;       // body at the top
    Color deep;       // body far below the surface
    Color top;        // lit strip
    Color highlight;  // thin line on the very edge
    float topThickness = 0.4f;
    Pattern pattern = Pattern::None;
    Color patternColor;
    TopTrim trim = TopTrim::None;
    Color trimColor;
};

const MaterialLook& LookOf(Material material);
// The look with a piece's colour overrides applied.
MaterialLook LookOf(const ArenaPiece& piece);

// Colour helpers for shading.
Color Shade(Color c, float factor);
Color Mix(Color a, Color b, float t);

} // namespace vf
