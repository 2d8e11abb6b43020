// The look the two ad cards share: a canvas over everything with an opaque backdrop that takes
// every touch, an "AD" mark at the top left, and a rounded panel with a title band and room for
// the card's pictures.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace vf {

class Button;
class RectTransform;
class Text;
class Transform;

class AdCardFrame {
public:
    static constexpr Vector2 kPanelSize{1080, 560};

    RectTransform* root = nullptr;  // the card's canvas
    RectTransform* panel = nullptr;
    Text* title = nullptr;
    RectTransform* art = nullptr;   // the middle of the panel, for the pictures

    static AdCardFrame Make(Transform* parent, const std::string& name, const std::string& title, Color band);
    // A round close control at the screen's top-right corner.
    Button* AddCloseButton(const std::string& name) const;
};

} // namespace vf
