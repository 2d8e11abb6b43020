// The shared look of the three fighter pickers (colour, face, weapon): the dark backdrop on the
// dialog object, a full-screen panel that slides in from the fighter's side, and on it a card with
// a title ribbon, a close button and a scrolling grid of choices. The card sits on the far side from
// the fighter being edited, so that fighter's preview stays in view while choosing.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "ui/dialogs/DialogShowType.h"

namespace vf {

class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;

namespace PickerDialogFrame {

struct Parts {
    GameObject* dialog = nullptr;
    RectTransform* panel = nullptr; // the dialog's first child, moved by the slide
    RectTransform* card = nullptr;
    Image* titleImage = nullptr;
    RectTransform* buttonHolder = nullptr; // the grid's content: one child per choice
    Button* closeButton = nullptr;
};

struct Layout {
    std::string name;
    std::string title;
    Vector2 cardSize;
    Vector2 cellSize;
    float spacing = 10;
    int columns = 8;
};

// Builds the frame under parent. The caller adds its dialog component, then calls Animate.
Parts Build(Transform* parent, const Layout& layout);
// The slide clips and the effect that plays them, on the dialog object.
void Animate(const Parts& parts);
// Puts the card on the side away from the fighter that opens it from `side`.
void PlaceCard(RectTransform* card, DialogShowType side);
// A rounded cell of the grid, the background of one choice.
RectTransform* MakeCell(RectTransform* holder, const std::string& name);

} // namespace PickerDialogFrame
} // namespace vf
