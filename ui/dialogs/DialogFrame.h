// The look every dialog of the game shares, built in code: the dialog's object is a full-screen dark
// backdrop that takes every touch under it, its first child the rounded panel with a title plate
// across its top edge. Dialog builders make the frame, put their controls on the panel, then add
// the effect (a slide from the top, under 0.3 s, or at once) and the round close control.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "ui/Widgets.h"

namespace vf {

class Button;
class Dialog;
class Image;
class RectTransform;
class Text;
class Transform;

class DialogFrame {
public:
    RectTransform* root = nullptr;  // the dialog's object, its backdrop
    RectTransform* panel = nullptr; // the root's first child

    // `name` names the dialog's object (the log and input scripts use it). The panel is centred on
    // the screen; the title plate is coloured `plate`.
    static DialogFrame Make(Transform* parent, const std::string& name, Vector2 panelSize, const std::string& title,
                            Color plate = Palette::Blue);

    // The slide in from the top and back out (an AnimationDialogEffector with its eight clips).
    void AddSlide() const;
    // Shown and hidden at once.
    void AddInstant() const;
    // A round control at the panel's top-right corner, named "closeButton", that calls the
    // dialog's OnBackPressed.
    Button* AddCloseButton(Dialog* dialog) const;

    // A rect on the panel placed from the panel's centre.
    RectTransform* Place(const std::string& name, Vector2 position, Vector2 size) const;
    // Body text on the panel, wrapped to its rect.
    Text* AddMessage(const std::string& name, const std::string& text, Vector2 position, Vector2 size,
                     float fontSize) const;
    // One of the game's pictures (data/Art) drawn in a rect of `parent`, keeping its shape.
    static Image* AddIcon(RectTransform* parent, const std::string& name, const std::string& art, Vector2 anchor,
                          Vector2 position, Vector2 size);
};

} // namespace vf
