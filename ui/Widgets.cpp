/*
 * Creates the basic pieces the screens are built from and returns each for further setting. The
 * helpers stack: AddTitle is AddText plus an outline and shadow, and MakeButton combines MakeRect,
 * AddImage, MakeFill and AddTitle, so a change to a lower one reaches those above it. No state is
 * kept between calls.
 */
#include "ui/Widgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/SoundPlayer.h"

namespace vf::Widgets {

RectTransform* MakeCanvas(const std::string& name, int sortingOrder) {
    RectTransform* rect = RectTransform::Create(name);
    rect->Stretch();
    rect->gameObject()->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return rect;
}

RectTransform* MakeRect(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor, position is measured between matching points: anchor {1,
    // 0.5} with {-16, -12} puts the right edge 16 inside the parent's right edge and the middle 12
    // below its centre.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* MakeFill(RectTransform* parent, const std::string& name) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Stretch();
    return rect;
}

Image* AddImage(RectTransform* rect, Color color, float cornerRadius) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* AddText(RectTransform* rect, const std::string& text, float size, Color color, TextAnchor anchor, bool bold) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->alignment = anchor;
    label->bold = bold;
    // Text often lies over a button and must not take its press.
    label->raycastTarget = false;
    return label;
}

Text* AddTitle(RectTransform* rect, const std::string& text, float size, Color color) {
    Text* title = AddText(rect, text, size, color, TextAnchor::MiddleCenter, true);
    // Outline and shadow scale with the font: size 40 gives an outline of 2.4 and a shadow 2.8
    // down.
    title->outlineWidth = size * 0.06f;
    title->outlineColor = Palette::Ink;
    title->shadowOffset = {0, -size * 0.07f};
    title->shadowColor = {0, 0, 0, 0.45f};
    return title;
}

Button* MakeButton(RectTransform* parent, const std::string& name, const std::string& label, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color) {
    RectTransform* rect = MakeRect(parent, name, anchor, position, size);
    // Corners and lettering follow the height: 96 gives a radius of 30.72 and a font size of
    // 40.32.
    Image* face = AddImage(rect, color, size.y * 0.32f);
    face->outlineWidth = 4;
    face->outlineColor = Palette::Ink;
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(face);
    rect->gameObject()->AddComponent<SoundPlayer>();
    // Made even for an empty label, so callers can still find the child by this name.
    RectTransform* caption = MakeFill(rect, "Label");
    Text* text = AddTitle(caption, label, size.y * 0.42f);
    // Replaces the outline AddTitle chose: at height 96, 2.88 instead of about 2.42.
    text->outlineWidth = size.y * 0.03f;
    return button;
}

} // namespace vf::Widgets
