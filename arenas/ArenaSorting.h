// Where arena art sits in the draw order (Renderer::sortingLayerOrder). The fighters draw at layers
// 10 and 12: the scenery is behind them, hazard surfaces (lava, water) and front decorations in
// front, so a fighter sinks into lava rather than standing on its glow.
#pragma once

namespace vf::ArenaSorting {

inline constexpr int kBackground = -100; // backgrounds: sortingOrder counts far to near
inline constexpr int kBackDecorations = -30;
inline constexpr int kPitShadow = -25;
inline constexpr int kPieces = -20;      // sortingOrder: the piece's place in the layout
inline constexpr int kHazards = 20;
inline constexpr int kFrontDecorations = 24;

} // namespace vf::ArenaSorting
