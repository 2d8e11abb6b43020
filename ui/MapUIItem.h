// One card of the arena carousel: the arena's picture in a rounded frame with its name below. The
// carousel fades and shrinks `content` by the card's distance from the centre; Build makes the card
// the carousel's list uses as its "MapUIItem" template.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class CanvasGroup;
class GameObject;
class Image;
class MapData;
class Text;
class Transform;

class MapUIItem final : public Component {
public:
    // The card's size in the carousel's units.
    static constexpr float kWidth = 280;
    static constexpr float kHeight = 216;
    // The picture frame's centre, above the card's centre (the name strip takes the bottom).
    static constexpr float kFrameCenterY = 26;
    static constexpr float kFrameWidth = 280;
    static constexpr float kFrameHeight = 164;
    static constexpr float kFrameRadius = 18;

    Ref<Image> backgroundImage;
    Ref<CanvasGroup> content;
    Ref<Text> mapText;
    Ref<CanvasGroup> mapTextGroup; // fades the name on its own

    // Shows the entry at itemIndex of the list, wrapped onto its length; nothing for an empty list.
    void SetItemData(const std::vector<MapData>& itemData, int itemIndex);
    void SetMapData(const MapData& mapData);
    void SetBackgroundImage(const MapData& mapData) { SetMapData(mapData); }

    static GameObject* Build(Transform* parent);
};

} // namespace vf
