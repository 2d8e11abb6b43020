// Building blocks for the game's screens in code: canvases, panels, labels and buttons in the
// house style (rounded shapes, bold outlined titles, a press squash and a click sound on buttons).
// Every screen uses these so the whole game looks of one piece.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/TextAnchor.h"

namespace vf {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;

namespace Palette {
inline constexpr Color Night{0.075f, 0.098f, 0.173f, 1};     // deep background
inline constexpr Color Dusk{0.196f, 0.141f, 0.325f, 1};      // background gradient end
inline constexpr Color Panel{0.145f, 0.184f, 0.298f, 0.96f}; // cards and dialogs
inline constexpr Color Blue{0.216f, 0.667f, 1.0f, 1};        // fighter 1's side
inline constexpr Color Red{1.0f, 0.302f, 0.361f, 1};         // fighter 2's side
inline constexpr Color Gold{1.0f, 0.784f, 0.235f, 1};        // coins, highlights
inline constexpr Color Orange{1.0f, 0.478f, 0.184f, 1};      // call to action
inline constexpr Color Ink{0.05f, 0.06f, 0.1f, 1};           // outlines
inline constexpr Color Text{0.96f, 0.97f, 1.0f, 1};
inline constexpr Color Muted{0.65f, 0.7f, 0.82f, 1};
} // namespace Palette

namespace Widgets {

// A root canvas object filling the screen.
RectTransform* MakeCanvas(const std::string& name, int sortingOrder);
// A child rect anchored at `anchor` (0..1 of the parent) with its pivot there, offset and sized in
// UI units.
RectTransform* MakeRect(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
// A child rect filling its parent.
RectTransform* MakeFill(RectTransform* parent, const std::string& name);
Image* AddImage(RectTransform* rect, Color color, float cornerRadius = 0);
Text* AddText(RectTransform* rect, const std::string& text, float size, Color color = Palette::Text,
              TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = false);
// A title: bold, outlined in ink, with a drop shadow.
Text* AddTitle(RectTransform* rect, const std::string& text, float size, Color color = Palette::Text);
// A rounded button with a bold label; its object is named `name` (scripts tap it by that name).
Button* MakeButton(RectTransform* parent, const std::string& name, const std::string& label, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color = Palette::Orange);

} // namespace Widgets
} // namespace vf
