// The fighter pickers (colour, face, weapon) in the frame every dialog shares (DialogFrame: the
// dark backdrop, the rounded panel with its title plate, the round close control), with a
// scrolling grid of choices on the panel. The panel slides in from the fighter's side and stops on
// the far side of the screen, so the fighter being edited stays in view while choosing; the
// backdrop is lighter than other dialogs' for the same reason.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "ui/dialogs/DialogShowType.h"

namespace vf {

class Button;
class Dialog;
class GameObject;
class Image;
class RectTransform;
class Transform;

namespace PickerDialogFrame {

struct Parts {
    GameObject* dialog = nullptr;
    RectTransform* panel = nullptr;        // the dialog's first child, the card the slide moves
    Image* titleImage = nullptr;           // the title plate, in the fighter's colour
    RectTransform* buttonHolder = nullptr; // the grid's content: one child per choice
};

struct Layout {
    std::string name;
    std::string title;
    Vector2 panelSize;
    Vector2 cellSize;
    float spacing = 10;
    int columns = 8;
};

// Builds the frame under parent. The caller adds its dialog component, then calls Finish.
Parts Build(Transform* parent, const Layout& layout);
// The slide, and the close control calling the dialog's OnBackPressed.
void Finish(const Parts& parts, Dialog* dialog);
// Puts the panel's resting place (at height restY) on the side away from the fighter whose
// pickers come from `side`, for the slide of the next opening.
void PlacePanel(RectTransform* panel, float restY, DialogShowType side);
// A rounded cell of the grid, the background of one choice.
RectTransform* MakeCell(RectTransform* holder, const std::string& name);

} // namespace PickerDialogFrame
} // namespace vf
